/*
 * Connects a button to a rewarded video and, once the video is watched, to the tournament battle.
 * OnEnable registers for clicks, tournament refreshes and loaded videos; a click shows the video,
 * whose answer comes back through OnVideoComplete. Refreshes, loaded videos and unwatched videos
 * end in PulseRefresh, which restarts the scale tween to match the button's current state.
 */
#include "tournament/button_tournament_battle.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/audio_groups.h"
#include "shell/kestrane.h"
#include "shell/m_events.h"
#include "tournament/m_tournament.h"

namespace game {

void ButtonTournamentBattle::Awake() {
    if (!CurrentButton) CurrentButton = GetComponent<Button>();
}

void ButtonTournamentBattle::OnEnable() {
    SetInteractable(true);
    if (CurrentButton) CurrentButton->onClick.Add(this, &ButtonTournamentBattle::OnClick);
    // Holds a Ref instead of a raw pointer, since a video can load after this component is
    // disabled or destroyed; the notice is then ignored.
    Kestrane::SubscribeOnRewardedVideoLoaded([self = Ref<ButtonTournamentBattle>(this)](bool) {
        if (self && self->isActiveAndEnabled()) self->PulseRefresh();
    });
    M_Tournament::TournamentRefresh.Add(this, &ButtonTournamentBattle::OnRefresh);
}

void ButtonTournamentBattle::OnDisable() {
    if (CurrentButton) CurrentButton->onClick.Remove(this, &ButtonTournamentBattle::OnClick);
    M_Tournament::TournamentRefresh.Remove(this, &ButtonTournamentBattle::OnRefresh);
    // The pulse has no last loop, so it has to be stopped here.
    Tweens::Kill(transform());
}

void ButtonTournamentBattle::OnClick() {
    if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayButton(0.6f);
    if (!Kestrane::IsRewardedVideoAvailable()) return;
    // Match index 0 gives "RV_Battle_1".
    const std::string placement =
        "RV_Battle_" + std::to_string(M_Tournament::CurrentMatchIndex() + 1);
    Kestrane::ShowRewardedVideo(
        [self = Ref<ButtonTournamentBattle>(this)](bool watched) {
            if (self) self->OnVideoComplete(watched);
        },
        placement);
    if (M_Events* events = M_Events::I()) events->RewardedVideoShow(placement);
}

void ButtonTournamentBattle::OnVideoComplete(bool watched) {
    if (watched) {
        if (M_Tournament* tournament = M_Tournament::I()) tournament->BattlePlay();
        return;
    }
    SetInteractable(true);
    PulseRefresh();
}

void ButtonTournamentBattle::OnRefresh(bool interactable) {
    SetInteractable(interactable);
    PulseRefresh();
    Debug::Log(std::string("ButtonTournamentBattle buttonInteractable :") +
               (interactable ? "True" : "False"));
}

void ButtonTournamentBattle::SetInteractable(bool interactable) {
    if (CurrentButton) CurrentButton->SetInteractable(interactable);
}

void ButtonTournamentBattle::PulseRefresh() {
    Transform* t = transform();
    // Killing the old tween leaves the scale wherever it stood, say 1.1, so it goes back to one
    // first; otherwise the next pulse would swing between 1.1 and 1.15.
    Tweens::Kill(t);
    t->SetLocalScale(Vector3::one);
    if (CurrentButton && CurrentButton->interactable())
        TransformTweens::Scale(t, kPulseScale, kPulseSeconds)
            .SetEase(Ease::OutSine)
            .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace game
