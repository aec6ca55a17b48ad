/*
 * Runs an endless scale pulse while the button is enabled and turns its click into `Open`.
 */
#include "tournament/button_open_tournament_page.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "tournament/m_tournament.h"

namespace game {

void ButtonOpenTournamentPage::OnEnable() {
    TournamentPageButton::OnEnable();
    Transform* t = transform();
    // Kill and reset come before the new tween, so enabling again neither stacks pulses nor starts
    // from a half-grown scale.
    Tweens::Kill(t);
    t->SetLocalScale(Vector3::one);
    TransformTweens::Scale(t, Vector3{1.08f, 1.12f, 1.12f}, kPulseSeconds)
        .SetEase(Ease::OutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void ButtonOpenTournamentPage::OnDisable() {
    TournamentPageButton::OnDisable();
    Tweens::Kill(transform());
}

void ButtonOpenTournamentPage::OnClick(M_Tournament& tournament) {
    tournament.Open();
}

}  // namespace game
