/*
 * Runs the hero's revive offer as a state machine: CheckRevive moves it from Idle to Counting, a
 * click on to VideoPlaying, and the video's answer to Revived or Declined. Declining or letting
 * the countdown run out also ends in Declined, which kills the hero. Each entry point checks the
 * state first, so competing clicks, timer and callbacks settle the offer once.
 */
#include "arena/actors/revive/revive_controlle.h"

#include <algorithm>
#include <string>

#include "arena/actors/hero.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/match/game_manager.h"
#include "arena/match/particle_manager.h"
#include "common/cohort_flags.h"
#include "engine/core/time.h"
#include "shell/kestrane.h"
#include "shell/m_events.h"

namespace game {

void ReviveControlle::Start() {
    isRewived = false;
    Publish();
    if (Extra) Extra->ShowBonus(CohortFlags::IsOn(AB::ExtraRewards));
    if (ReviveCanvas) ReviveCanvas->SetActive(false);
    // The handlers hold a Ref, so a click after this object is gone does nothing.
    const Ref<ReviveControlle> self(this);
    if (ReviveButton)
        ReviveButton->onClick.Add([self] {
            if (self) self->OnReviveClick();
        });
    if (DeclineButton)
        DeclineButton->onClick.Add([self] {
            if (self) self->OnDecline();
        });
}

void ReviveControlle::OnDestroy() {
    if (CountDownCouroutine) StopCoroutine(CountDownCouroutine);
    CountDownCouroutine = {};
    // Gives time back if the object goes while the video still holds it stopped.
    ReleaseTime();
}

void ReviveControlle::CheckRevive() {
    // No method here sets the state back to Idle, so a second call does nothing.
    if (state_ != OfferState::Idle) return;
    state_ = OfferState::Counting;
    OpenReviveCanvas();
    if (ReviveIcon) ReviveIcon->SetActive(true);
    // With no video the button stays dead and the countdown runs out into the death.
    if (ReviveButton) ReviveButton->SetInteractable(Kestrane::IsRewardedVideoAvailable());
}

void ReviveControlle::OpenReviveCanvas() {
    if (!CountDownCouroutine) CountDownCouroutine = StartCoroutine(IOpenReviveCanvas());
}

Routine ReviveControlle::IOpenReviveCanvas() {
    if (ReviveCanvas) ReviveCanvas->SetActive(true);
    // Zero is shown without a wait after it, so the offer lasts kCountFrom seconds: a count from 3
    // would show 3, 2, 1, 0 and close after three.
    for (int shown = kCountFrom; shown >= 0; --shown) {
        if (CountDownText) CountDownText->SetText(std::to_string(shown));
        if (shown > 0) co_await WaitForSeconds(1.f);
    }
    // This routine is the countdown: it must not stop itself halfway through closing.
    CountDownCouroutine = {};
    if (state_ == OfferState::Counting) LetDie();
}

void ReviveControlle::OnReviveClick() {
    // Availability is asked again because it may have changed since the button was set.
    if (state_ != OfferState::Counting || !Kestrane::IsRewardedVideoAvailable()) return;
    // State and time hold are set before the video is requested, so that even an immediate answer
    // is accepted and finds a stopped clock to release.
    state_ = OfferState::VideoPlaying;
    Time::SetTimeScale(0.f);
    holdsTime_ = true;
    Kestrane::ShowRewardedVideo(
        [self = Ref<ReviveControlle>(this)](bool watched) {
            if (self) self->ReviveOnCallBack(watched);
        },
        kPlacement);
    if (M_Events* events = M_Events::I()) events->RewardedVideoShow(kPlacement);
}

void ReviveControlle::OnDecline() {
    if (state_ == OfferState::Counting) LetDie();
}

void ReviveControlle::ReviveOnCallBack(bool b) {
    // A late or repeated answer finds the offer already settled.
    if (state_ != OfferState::VideoPlaying) return;
    // An unwatched video means death at once; the countdown does not resume.
    if (!b) {
        LetDie();
        return;
    }
    state_ = OfferState::Revived;
    isRewived = true;
    if (Extra && CohortFlags::IsOn(AB::ExtraRewards)) Extra->GivePrice();
    StartCoroutine(Revive());
}

void ReviveControlle::LetDie() {
    // The state is settled first, then the canvas closes and time runs again before the hero dies.
    state_ = OfferState::Declined;
    CloseReviveCanvas();
    if (Hero* hero = Hero::Singleton()) hero->Die();
}

void ReviveControlle::CloseReviveCanvas() {
    if (CountDownCouroutine) StopCoroutine(CountDownCouroutine);
    CountDownCouroutine = {};
    if (ReviveCanvas) ReviveCanvas->SetActive(false);
    ReleaseTime();
}

void ReviveControlle::ReleaseTime() {
    // Only a scale this offer stopped is given back; one set since by another screen stays.
    if (holdsTime_ && Time::timeScale() == 0.f) Time::SetTimeScale(GameManager::MatchSpeed());
    holdsTime_ = false;
}

Routine ReviveControlle::Revive() {
    // Comes first because it restarts the clock the video stopped and ends the countdown.
    CloseReviveCanvas();
    isRewived = true;
    if (ParticleManager* effects = ParticleManager::Singleton())
        effects->SpawnParticle(ParticleType::HealthCollectable, transform()->position());
    if (Hero* hero = Hero::Singleton()) {
        // Adds to what is left and keeps the result between 0 and the maximum: at 0 health the
        // hero gets kReviveHealth, or _MaxHealth if that is smaller.
        hero->CurrentHealth = std::clamp(hero->CurrentHealth + kReviveHealth, 0.f,
                                         static_cast<float>(hero->_MaxHealth));
        if (hero->healthBarBehaviour)
            hero->healthBarBehaviour->SetHealth(hero->CurrentHealth,
                                                static_cast<float>(hero->_MaxHealth), false);
        // Set after the health is restored, so the hero does not count as alive with none.
        hero->isAlive = true;
    }
    if (JoystickController* joystick = JoystickController::singleton.Get()) {
        if (joystick->animator) joystick->animator->SetTrigger("GetUp");
        joystick->SetEnabled(true);
    }
    co_await WaitForEndOfFrame();
}

}  // namespace game
