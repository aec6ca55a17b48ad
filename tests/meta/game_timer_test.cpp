/*
 * Tests the match clock with what hangs on it: time up, the half-time break and the interstitials
 * shown during a match. SetUp installs a fake ad SDK and scripted input and builds a HUD whose
 * clock is disabled; a test picks a cohort and ad readiness, calls KickOff, and uses RunTo to
 * reach a point given in seconds left. Cohort and ad have to be set before the clock reaches the
 * point where it decides. The time scale is global and is changed by half time and by the end of
 * the match, so several tests check it and TearDown resets it.
 */
#include "arena/match/game_timer.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_ad_manager.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "arena/actors/revive/revive_controlle.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "meta/hud/ui_manager.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

// Stands in for the revive offer's countdown. Its 100 seconds outlast the test that starts it, so
// it doesn't end by itself there.
Routine Countdown() {
    co_await WaitForSeconds(100.f);
}

// The clock adds one second and drops the fraction: 59.5 becomes 60.5 and shows 01:00, and a whole
// 64 shows 01:05, which rounding up would not give. Slightly below zero, -0.2 becomes 0.8 and
// shows 00:00.
TEST(GameTimerText, ClockAndCountdownFigures) {
    const struct {
        float seconds;
        const char* clock;
    } cases[] = {
        {59.5f, "01:00"}, {0.4f, "00:01"}, {64.f, "01:05"}, {119.f, "02:00"}, {-0.2f, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(GameTimer::ClockText(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(GameTimer::GetHalfTime(4.2f), "5");
    EXPECT_EQ(GameTimer::GetHalfTime(0.1f), "1");
}

// A HUD with its root, the clock with its text and the half-time banner, disabled until the test
// kicks it off, and a scripted ad SDK whose interstitial readiness the test sets.
class GameTimerTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Clears the ad state shared between tests and installs this test's SDK before the ad
        // objects are asked for.
        QVAdInnerCore::ResetSharedState();
        VantorAdManager::SetSdk(&sdk);
        VantorMainThreadDispatcher::Instance();
        QVAdInnerCore::Instance();
        Input::SetSource(&script);
        MakeHud();
    }
    // Separate from SetUp because the cohort test builds a new HUD for each case. It points ui,
    // halfTime and clock at the new objects, so pointers to the old HUD are not to be used
    // afterwards.
    void MakeHud() {
        GameObject* hud = GameObject::Create<RectTransform>("HUD");
        ui = hud->AddComponent<UIManager>();
        ui->InGameUI = GameObject::Create<RectTransform>("InGameUI", hud->transform());
        // The banner is a sibling of InGameUI, not its child, so it stays visible when half time
        // hides the in-game interface.
        GameObject* banner = GameObject::Create<RectTransform>("HalfTime", hud->transform());
        halfTime = banner->AddComponent<HalfTimeUI>();
        halfTime->TimerRect = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>("Banner", banner->transform())->transform());
        halfTime->timeText = halfTime->TimerRect->gameObject()->AddComponent<Text>();
        halfTime->Cg = banner->AddComponent<CanvasGroup>();
        // The clock sits on the HUD's root object, so destroying the clock's object removes the
        // whole HUD. Two tests make use of that.
        clock = hud->AddComponent<GameTimer>();
        clock->timeText = hud->AddComponent<Text>();
        clock->halfTimeUI = halfTime;
        clock->SetEnabled(false);
        ui->GameTimer = clock;
        gameManager->UIManager = ui;
    }
    void TearDown() override {
        // The SDK is a member of the fixture and dies with it, so the manager must not keep its
        // address.
        VantorAdManager::SetSdk(nullptr);
        Time::SetTimeScale(1.f);
    }

    // The length is set before the clock is enabled, as the clock takes its initial time from it
    // when it starts.
    void KickOff(float length) {
        clock->timeRemaining = length;
        clock->SetEnabled(true);
        world.StepFrame();
    }
    /// A 20-second match in `cohort` with an ad ready, run into its half-time slow motion.
    void ReachHalfTime(AB cohort) {
        UseCohort(cohort);
        sdk.interstitialReady = true;
        KickOff(20.f);
        RunTo(9.5f);
        world.StepSeconds(0.5f);
        // A fatal failure in a helper ends only the helper; the calling test goes on.
        ASSERT_FLOAT_EQ(Time::timeScale(), HalfTimeUI::kSlowMotion);
    }
    /// Runs until the clock shows no more than `left` seconds.
    void RunTo(float left) {
        // The limit makes a clock that has stopped a failed test instead of an endless loop. The
        // clock moves by whole frames, so it may end a little below `left`.
        ASSERT_TRUE(world.RunUntil([&] { return clock->timeRemaining <= left; }, 100000));
    }

    testing::FakeAdSdk sdk;
    ScriptedInput script;
    UIManager* ui = nullptr;
    HalfTimeUI* halfTime = nullptr;
    GameTimer* clock = nullptr;
};

TEST_F(GameTimerTest, CountsDownOnTheHudAndUpForTheTimePlayedThenTimesUpAtZero) {
    KickOff(10.f);
    EXPECT_TRUE(clock->timerIsRunning);
    EXPECT_FLOAT_EQ(clock->initialTime, 10.f);
    world.StepSeconds(3.f);
    // Holds throughout a match: what is left and what was played add up to the initial time, apart
    // from rounding.
    EXPECT_NEAR(clock->timeRemaining + clock->timePassed, 10.f, 1e-3f);
    EXPECT_EQ(clock->timeText->text(), GameTimer::ClockText(clock->timeRemaining));
    EXPECT_FALSE(gameManager->GameEnd);
    // Makes 10.2 seconds in all, just past the end. The time left has to be exactly 0 and not the
    // small negative rest of the last frame.
    world.StepSeconds(7.2f);
    EXPECT_TRUE(world.log().Contains("Time has run out!"));
    EXPECT_TRUE(gameManager->GameEnd);
    EXPECT_FLOAT_EQ(clock->timeRemaining, 0.f);
    EXPECT_FALSE(clock->timerIsRunning);
    EXPECT_FALSE(clock->enabled());
    // The time-up screen stops time a second later.
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
}

TEST_F(GameTimerTest, TheSurvivedTimeIsThePlayedTimeAndASecond) {
    // Set directly, with the clock still disabled: 61.2 + 1 = 62.2, shown as 01:02.
    clock->timePassed = 61.2f;
    EXPECT_EQ(clock->GetSurvided(), "01:02");
}

TEST_F(GameTimerTest, StandsStillWhileTheReviveOfferCountsDownAndAfterTheEnd) {
    auto* revive = GameObject::Create("Revive")->AddComponent<ReviveControlle>();
    KickOff(30.f);
    world.StepSeconds(1.f);
    const float left = clock->timeRemaining;
    const float played = clock->timePassed;
    // The clock goes by this field: it stands still while the countdown is stored here and runs on
    // once the field is emptied. Neither the time left nor the time played may move meanwhile.
    revive->CountDownCouroutine = revive->StartCoroutine(Countdown());
    world.StepSeconds(5.f);
    EXPECT_FLOAT_EQ(clock->timeRemaining, left);
    EXPECT_FLOAT_EQ(clock->timePassed, played);
    revive->CountDownCouroutine = {};
    world.StepSeconds(1.f);
    EXPECT_LT(clock->timeRemaining, left);
    gameManager->GameEnd = true;
    const float ended = clock->timeRemaining;
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(clock->timeRemaining, ended);
}

// Twelve seconds pass in a match of ten, and it neither counts nor ends.
TEST_F(GameTimerTest, TheTutorialHasNoClock) {
    UseCohort(AB::Tutorial);
    KickOff(10.f);
    world.StepSeconds(12.f);
    EXPECT_FALSE(clock->timerIsRunning);
    EXPECT_FLOAT_EQ(clock->timeRemaining, 10.f);
    EXPECT_FALSE(gameManager->GameEnd);
}

// In a match of 120 s half time is at 60 and is announced 6 s earlier, at 66. By 65 the decision
// has therefore fallen, by cohort first and then by whether an ad is ready. isNoAdd is set just
// where the cohort has half time and the ad is lacking.
TEST_F(GameTimerTest, HalfTimeComesOnlyInItsCohortsAndOnlyWithAnInterstitial) {
    const struct {
        AB cohort;
        bool adReady;
        bool halfTime;
        bool noAd;
    } cases[] = {{AB::Halftime, true, true, false},
                 {AB::HalfTimeTwo, true, true, false},
                 {AB::Halftime, false, false, true},
                 {AB::Control1, true, false, false},
                 {AB::Balancing, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cohort));
        UseCohort(c.cohort);
        sdk.interstitialReady = c.adReady;
        GameObject* hud = clock->gameObject();
        KickOff(120.f);
        RunTo(65.f);
        EXPECT_EQ(clock->isHalfTime, c.halfTime);
        EXPECT_EQ(clock->isNoAdd, c.noAd);
        EXPECT_EQ(ui->InGameUI->activeSelf(), !c.halfTime);
        // An ad that comes later brings no half time to this match.
        sdk.interstitialReady = true;
        // Passes the middle of the match at 60, so a half time that started late would show here.
        RunTo(55.f);
        EXPECT_EQ(clock->isHalfTime, c.halfTime);
        // A new HUD for the next case.
        Destroy(hud);
        world.StepFrame();
        // The cases with a half time have entered slow motion by now. The scale is global, so the
        // next case has to start from the match speed.
        Time::SetTimeScale(GameManager::MatchSpeed());
        MakeHud();
    }
}

TEST_F(GameTimerTest, HalfTimeCountsDownSlowsTheMatchAndATapResumesIt) {
    UseCohort(AB::Halftime);
    sdk.interstitialReady = true;
    world.StepFrame();  // the banner parks out of view
    EXPECT_FLOAT_EQ(halfTime->TimerRect->anchoredPosition().y, 400.f);
    KickOff(120.f);
    // Stops just short of 66 and then just past it, to pin down the announcement at 60 + 6.
    RunTo(66.1f);
    EXPECT_FALSE(clock->isHalfTime);
    RunTo(65.95f);
    EXPECT_TRUE(clock->isHalfTime);
    EXPECT_FALSE(ui->InGameUI->activeSelf());
    // The banner counts to the middle of the match, not to its end: 64.5 - 60 = 4.5 shows 5 and
    // 60.5 - 60 = 0.5 shows 1.
    RunTo(64.5f);
    EXPECT_EQ(halfTime->timeText->text(), "Half time in 5");
    RunTo(60.5f);
    EXPECT_EQ(halfTime->timeText->text(), "Half time in 1");
    RunTo(59.9f);
    EXPECT_TRUE(halfTime->timeisUp);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), HalfTimeUI::kSlowMotion);

    script.Press({540, 960});
    // One frame handles the tap, shows the ad and restores the speed, as the fake SDK completes at
    // once. The interface follows within the next half second.
    world.StepFrame();
    EXPECT_EQ(sdk.Count("showInterstitial"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());
    world.StepSeconds(0.5f);
    EXPECT_TRUE(ui->InGameUI->activeSelf());
    EXPECT_FALSE(halfTime->enabled());
}

TEST_F(GameTimerTest, AHalfTimeTapWithNoInterstitialLeftStillResumes) {
    ReachHalfTime(AB::HalfTimeTwo);
    // The ad was ready when half time began and is gone at the tap. Without an ad there is no
    // completion to wait for, and the match has to resume all the same.
    sdk.interstitialReady = false;
    script.Press({540, 960});
    world.StepFrame();
    EXPECT_EQ(sdk.Count("showInterstitial"), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());
    world.StepSeconds(0.5f);
    EXPECT_TRUE(ui->InGameUI->activeSelf());
}

TEST_F(GameTimerTest, LeavingTheSceneDuringTheSlowMotionRestoresTheSpeed) {
    ReachHalfTime(AB::Halftime);
    // Removes the HUD with no tap to end the break, so the speed has to be restored as the objects
    // go away.
    Destroy(clock->gameObject());
    world.StepFrame();
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());
}

TEST_F(GameTimerTest, TheMidMatchInterstitialWaitsFortyFiveSecondsOfClockTime) {
    sdk.interstitialReady = true;
    // The test ends with 204 s left, before the middle of the match at 150, so half time doesn't
    // interfere.
    KickOff(300.f);
    RunTo(270.f);                    // 30 s played
    UpgradeInterstitial::Request();  // the castles' route to the clock
    EXPECT_EQ(sdk.Count("showInterstitial"), 0);
    RunTo(250.f);  // 50 s played
    UpgradeInterstitial::Request();
    EXPECT_EQ(sdk.Count("showInterstitial"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());  // completion came at once
    EXPECT_FALSE(clock->UpgradeFsAvailable);
    // The wait starts anew with each ad shown: 250 - 210 = 40 s is too early, 250 - 204 = 46 s is
    // enough.
    RunTo(210.f);  // 40 s after that one
    UpgradeInterstitial::Request();
    EXPECT_EQ(sdk.Count("showInterstitial"), 1);
    RunTo(204.f);
    UpgradeInterstitial::Request();
    EXPECT_EQ(sdk.Count("showInterstitial"), 2);
}

}  // namespace
}  // namespace game
