/*
 * Steps the match clock once per frame and drives half time and the mid-match interstitial from
 * the same numbers. Start fixes the match length, then Update advances the clock through Count,
 * which may begin the half-time lead-in or end the match, and afterwards either runs the half-time
 * countdown or arms the interstitial. ShowFSIfUpgradeFsAvailable uses that arming later, and its
 * callback restarts the spacing.
 */
#include "arena/match/game_timer.h"

#include <cmath>

#include "arena/match/game_manager.h"
#include "arena/match/revive_countdown.h"
#include "common/cohort_flags.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "shell/kestrane.h"
#include "shell/quellon_localizer.h"

namespace game {
namespace {

bool Paused() {
    const ReviveCountdown* revive = ReviveCountdown::current.Get();
    if (revive != nullptr && revive->CountingDown()) return true;
    const GameManager* manager = GameManager::Singleton();
    return manager != nullptr && manager->GameEnd;
}

}  // namespace

namespace {

/// The whole seconds the clock shows for `timeToDisplay`.
int ShownSeconds(float timeToDisplay) {
    // The added second makes the clock round up: 59.5 s left shows 60, so "01:00", and 0.2 s shows
    // 1. The result is at least 0, so it never equals the initial -1 of shownSeconds_ and the
    // first text is written.
    return static_cast<int>(std::floor(std::max(0.f, timeToDisplay + 1.f)));
}

}  // namespace

std::string GameTimer::ClockText(float timeToDisplay) {
    const int shown = ShownSeconds(timeToDisplay);
    return fmt::format("{:02}:{:02}", shown / 60, shown % 60);
}

void GameTimer::DisplayTime(float timeToDisplay) {
    // The text changes once a second; rewriting it every frame would re-lay it out for nothing.
    const int shown = ShownSeconds(timeToDisplay);
    if (!timeText || shown == shownSeconds_) return;
    shownSeconds_ = shown;
    timeText->SetText(ClockText(timeToDisplay));
}

std::string GameTimer::GetHalfTime(float timeToDisplay) {
    return std::to_string(static_cast<int>(std::floor(std::fmod(timeToDisplay + 1.f, 60.f))));
}

std::string GameTimer::GetSurvided() const {
    return ClockText(timePassed);
}

void GameTimer::Start() {
    timerIsRunning = true;
    FsTime = kFsSpacing;
    initialTime = timeRemaining;
    UpgradeFsAvailable = false;
    if (CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("Tutorial", 0) == 0)
        timerIsRunning = false;
}

void GameTimer::Update() {
    if (Paused()) return;
    if (timerIsRunning && !Count(Time::deltaTime())) return;
    HalfTimeUI* banner = halfTimeUI.Get();
    if (HalfTimeUI::HalfTimeOn() && isHalfTime && !isNoAdd && banner != nullptr &&
        !banner->timeisUp) {
        LeadInto(timeRemaining - initialTime * 0.5f);
        return;
    }
    if (CohortFlags::IsOn(AB::FSOnUpgrade) && FsTime < 0.f) UpgradeFsAvailable = true;
}

bool GameTimer::Count(float dt) {
    // Tested before the subtraction, so the frame that crosses zero still draws its text (-0.01 s
    // shows "00:00") and the match ends on the next counted frame.
    if (timeRemaining <= 0.f) {
        TimeRunOut();
        return false;
    }
    timeRemaining -= dt;
    FsTime -= dt;
    DisplayTime(timeRemaining);
    timePassed += dt;
    // In a 60 s match the lead-in starts once less than 36 s remain. Either isHalfTime or isNoAdd
    // is then set, so this point is passed once per match.
    if (!HalfTimeUI::HalfTimeOn() || timeRemaining >= initialTime * 0.5f + kHalfTimeLeadIn ||
        isHalfTime || isNoAdd)
        return true;
    if (!Kestrane::IsInterstitialAvailable()) {
        isNoAdd = true;
        return false;
    }
    isHalfTime = true;
    if (HalfTimeUI* banner = halfTimeUI.Get()) banner->StartTimer();
    return true;
}

void GameTimer::TimeRunOut() {
    Debug::Log("Time has run out!");
    timeRemaining = 0.f;
    timerIsRunning = false;
    if (GameManager* manager = GameManager::Singleton()) manager->TimeIsUp();
    SetEnabled(false);
}

void GameTimer::LeadInto(float t) {
    // With 4.3 s left to half time the banner reads 5; from 5 to 6 s neither branch runs.
    if (t >= 0.f && t < kCountdownSeconds) {
        if (HalfTimeUI* banner = halfTimeUI.Get(); banner != nullptr && banner->timeText)
            banner->timeText->SetText(QuellonLocalizer::Localize("Half time in") + " " +
                                      GetHalfTime(t));
    } else if (t < 0.f) {
        halfTimeUI->TimeisUp();
    }
}

void GameTimer::ShowFSIfUpgradeFsAvailable() {
    if (!UpgradeFsAvailable || !Kestrane::IsInterstitialAvailable()) return;
    Time::SetTimeScale(0.f);
    Kestrane::ShowInterstitial(
        [self = Ref<GameTimer>(this)] {
            // The speed is restored before the self check, so the match does not stay at time
            // scale 0 when the timer is gone by then.
            Time::SetTimeScale(GameManager::MatchSpeed());
            if (!self) return;
            self->FsTime = kFsSpacing;
            self->UpgradeFsAvailable = false;
        },
        false, "MidGameUpgradeFS");
}

}  // namespace game
