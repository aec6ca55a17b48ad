/*
 * The match clock drives the first two steps, `StartTimer` and then `TimeisUp`; from there
 * `Update` waits for a tap or the end of the match. Both lead to `Resume`, which acts once and
 * finally disables the component. `holdsSlowMotion_` records that the slow time scale was set
 * here, so it is given back from here alone.
 */
#include "arena/match/half_time_ui.h"

#include "arena/match/game_manager.h"
#include "common/cohort_flags.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_tweens.h"
#include "shell/kestrane.h"

namespace game {
namespace {

void ShowHud(bool show) {
    GameManager* match = GameManager::Singleton();
    if (match != nullptr && match->UIManager) match->UIManager->ShowInGameHud(show);
}

}  // namespace

bool HalfTimeUI::HalfTimeOn() {
    return CohortFlags::IsOn(AB::Halftime) || CohortFlags::IsOn(AB::HalfTimeTwo);
}

void HalfTimeUI::Start() {
    timeisUp = false;
    if (!HalfTimeOn()) {
        gameObject()->SetActive(false);
        return;
    }
    if (TimerRect) TimerRect->SetAnchoredPosition(kParkedPosition);
    if (Cg) Cg->alpha = 0.f;
}

void HalfTimeUI::StartTimer() {
    ShowHud(false);
    if (TimerRect) UiTweens::AnchorPosY(TimerRect.Get(), kShownY, kSlideSeconds);
    isStarted = true;
}

void HalfTimeUI::TimeisUp() {
    if (TimerRect) UiTweens::AnchorPosY(TimerRect.Get(), kGoneY, kSlideSeconds);
    timeisUp = true;
    // Without a canvas group there is no fade and no slow motion, but the tap is still awaited.
    if (!Cg) return;
    UiTweens::Fade(Cg.Get(), 1.f, kFadeSeconds).OnComplete([self = Ref<HalfTimeUI>(this)] {
        // The match slows when the fade ends, 0.4 s after half time. A tap during the fade has
        // already started `Resume`, and slowing down now would leave nobody to undo it.
        if (!self || self->resuming_) return;
        Time::SetTimeScale(kSlowMotion);
        self->holdsSlowMotion_ = true;
    });
}

void HalfTimeUI::Update() {
    if (!timeisUp || resuming_) return;
    const GameManager* manager = GameManager::Singleton();
    // At the end of the match the overlay closes without an interstitial and the HUD stays hidden.
    if (manager != nullptr && manager->GameEnd)
        Resume(false);
    else if (Input::GetMouseButtonDown(0))
        OnTap();
}

void HalfTimeUI::OnTap() {
    if (!Kestrane::IsInterstitialAvailable()) {
        Resume(true);
        return;
    }
    Kestrane::ShowInterstitial(
        [self = Ref<HalfTimeUI>(this)] {
            if (self) self->Resume(true);
        },
        false, "FSHalfTime");
}

void HalfTimeUI::Resume(bool showHud) {
    // The match can end before the interstitial's callback arrives; whichever call comes second
    // does nothing.
    if (resuming_) return;
    resuming_ = true;
    ReleaseSlowMotion();
    // Captures by value because it may run after `Resume` has returned. The HUD comes back even if
    // the banner has been destroyed.
    const auto finish = [self = Ref<HalfTimeUI>(this), showHud] {
        if (showHud) ShowHud(true);
        if (self) self->SetEnabled(false);
    };
    if (Cg)
        UiTweens::Fade(Cg.Get(), 0.f, kFadeSeconds).OnComplete(finish);
    else
        finish();
}

// The exact comparison works because the scale was set from the same constant. The hold is dropped
// even when another scale is found.
void HalfTimeUI::ReleaseSlowMotion() {
    // Someone who changed the scale since (the win's slow motion, an end screen) keeps it.
    if (holdsSlowMotion_ && Time::timeScale() == kSlowMotion)
        Time::SetTimeScale(GameManager::MatchSpeed());
    holdsSlowMotion_ = false;
}

void HalfTimeUI::OnDestroy() {
    ReleaseSlowMotion();
}

}  // namespace game
