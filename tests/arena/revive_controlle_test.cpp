// The hero's one revive offer: the countdown in game time with the match clock held, the video
// path through the test ad SDK, the no-video and no-thanks paths, and one answer per offer.
#include "arena/actors/revive/revive_controlle.h"

#include <gtest/gtest.h>

#include "common/ab.h"
#include "common/i_bonus_item.h"

#include "ads/qv_ad_inner_core.h"
#include "ads/set_reward_listener.h"
#include "ads/vantor_ad_manager.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/arena/arena_fixture.h"

namespace game::testing {
namespace {

// Wires a revive screen by hand over the fake ad SDK. The tests make the hero fall, answer through
// the buttons or the ad listener, and then read the match result, the hero and the time scale.
class ReviveTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Ad state is shared between tests, so it is reset first. The fake SDK is then installed
        // before the dispatcher and the ad core are asked for.
        QVAdInnerCore::ResetSharedState();
        VantorAdManager::SetSdk(&sdk);
        VantorMainThreadDispatcher::Instance();
        QVAdInnerCore::Instance();
        GameObject* root = GameObject::Create<RectTransform>("Revive");
        revive = root->AddComponent<ReviveControlle>();
        revive->ReviveCanvas = GameObject::Create<RectTransform>("Screen", root->transform());
        revive->CountDownText = revive->ReviveCanvas->AddComponent<Text>();
        revive->ReviveButton =
            GameObject::Create<RectTransform>("Video", root->transform())->AddComponent<Button>();
        revive->DeclineButton =
            GameObject::Create<RectTransform>("No", root->transform())->AddComponent<Button>();
        // Gives the new components a frame before the match speed is set, so each test starts from
        // a running match.
        world.StepFrame();
        Time::SetTimeScale(GameManager::MatchSpeed());
    }
    void TearDown() override {
        // The SDK pointer is shared, while the fake belongs to this fixture. Clearing it keeps
        // later tests from reaching a destroyed object.
        VantorAdManager::SetSdk(nullptr);
        Time::SetTimeScale(1.f);
    }

    /// A hit that takes the hero's last health.
    void Fell() {
        // With health at 1 a single hit is enough, whatever health the hero had before. The frame
        // afterwards lets the offer appear.
        hero->CurrentHealth = 1.f;
        hero->GetDamage(true, false, false);
        world.StepFrame();
    }
    void VideoReady(bool ready) {
        // Readiness is held in two places, the SDK's own answer and the flag in the ad core. They
        // are set together so that they cannot disagree.
        sdk.rewardReady = ready;
        QVAdInnerCore::RewardLoaded = ready;
    }
    /// The SDK's answers to the shown video; `watched` says whether it paid out.
    void AnswerVideo(bool watched) {
        // The listener is dereferenced without a check, so it must be set by the time this is
        // called; the tests press the video button first. A reward, if there is one, comes between
        // show and close, so the close is what ends an unwatched video.
        auto& listener = *VantorAdManager::m_SetRewardListener;
        listener.onAdShow();
        if (watched) listener.onAdReward();
        listener.onAdClosed();
        world.StepFrames(2);
    }

    testing::FakeAdSdk sdk;
    ReviveControlle* revive = nullptr;
};

// While the offer is open the hero is down but the result is still "Running". It becomes "Lose"
// only when the countdown ends.
TEST_F(ReviveTest, TheCountdownRunsInGameTimeWithTheClockHeldThenTheHeroDies) {
    Fell();
    EXPECT_FALSE(hero->isAlive);
    EXPECT_TRUE(revive->ReviveCanvas->activeSelf());
    EXPECT_TRUE(revive->CountDownCouroutine);
    EXPECT_EQ(revive->CountDownText->text(), "5");
    EXPECT_EQ(gameManager->Result(), "Running");

    // Stopped time stops the countdown.
    Time::SetTimeScale(0.f);
    world.StepSeconds(10.f);
    EXPECT_EQ(revive->CountDownText->text(), "5");
    Time::SetTimeScale(1.f);
    // At scale 1 these are game seconds. From 5 the text drops to 4 after one second and to 3
    // after two, so it reads 3 at 2.5. The next 3 seconds bring the total to 5.5, past the end.
    world.StepSeconds(2.5f);
    EXPECT_EQ(revive->CountDownText->text(), "3");
    world.StepSeconds(3.f);
    EXPECT_FALSE(revive->CountDownCouroutine);
    EXPECT_FALSE(revive->ReviveCanvas->activeSelf());
    EXPECT_EQ(gameManager->Result(), "Lose");
}

TEST_F(ReviveTest, WithoutAVideoTheButtonIsDeadAndNoThanksLosesAtOnce) {
    VideoReady(false);
    Fell();
    EXPECT_FALSE(revive->ReviveButton->interactable());
    // Called directly, since a disabled button does not stop code from calling the handler. The
    // handler itself must show no video.
    revive->OnReviveClick();
    EXPECT_EQ(sdk.Count("showReward"), 0);
    revive->DeclineButton->onClick.Invoke();
    EXPECT_EQ(gameManager->Result(), "Lose");
    EXPECT_FALSE(revive->CountDownCouroutine);
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());
    // A late watched answer and a second decline change nothing.
    revive->ReviveOnCallBack(true);
    revive->OnDecline();
    EXPECT_FALSE(revive->isRewived);
    EXPECT_FALSE(hero->isAlive);
}

// Stands in for the bonus item and counts how often its price is granted; showing it does nothing.
class CountingBonus : public MonoBehaviour, public IBonusItem {
public:
    void ShowBonus(bool) override {}
    void GivePrice() override { ++given; }
    int given = 0;
};

TEST_F(ReviveTest, UnderExtraRewardsAWatchedVideoGrantsTheBonusItem) {
    UseCohort(AB::ExtraRewards);
    auto* bonus = GameObject::Create("Extra")->AddComponent<CountingBonus>();
    revive->Extra = bonus;
    VideoReady(true);
    hero->_MaxHealth = 100;
    Fell();
    ASSERT_TRUE(revive->ReviveButton->interactable());
    revive->ReviveButton->onClick.Invoke();
    // The press alone pays nothing. The bonus comes only with the SDK's reward answer.
    EXPECT_EQ(bonus->given, 0);
    AnswerVideo(true);
    EXPECT_EQ(bonus->given, 1);
}

// The revive fills health to the maximum, 100 here, and is spent by one use.
TEST_F(ReviveTest, AWatchedVideoRevivesOnceAndTheNextZeroIsFinal) {
    VideoReady(true);
    hero->_MaxHealth = 100;
    Fell();
    ASSERT_TRUE(revive->ReviveButton->interactable());
    revive->ReviveButton->onClick.Invoke();
    revive->ReviveButton->onClick.Invoke();  // a second press shows no second video
    EXPECT_EQ(sdk.Count("showReward"), 1);
    // Game time stands still during the video, so a countdown that runs in game time cannot expire
    // behind it.
    EXPECT_EQ(Time::timeScale(), 0.f);
    AnswerVideo(true);
    EXPECT_TRUE(revive->isRewived);
    EXPECT_TRUE(hero->isAlive);
    EXPECT_FLOAT_EQ(hero->CurrentHealth, 100.f);
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());
    EXPECT_FALSE(revive->CountDownCouroutine);
    EXPECT_FALSE(revive->ReviveCanvas->activeSelf());

    // The old countdown's end, a late answer and a decline do nothing after the revive.
    world.StepSeconds(6.f);
    revive->ReviveOnCallBack(false);
    revive->OnDecline();
    EXPECT_TRUE(hero->isAlive);
    EXPECT_EQ(gameManager->Result(), "Running");

    // With the revive spent, a second fall opens no screen and loses at once.
    Fell();
    EXPECT_FALSE(revive->ReviveCanvas->activeSelf());
    EXPECT_EQ(gameManager->Result(), "Lose");
}

// The SDK closes the video without a reward, which counts as a refusal. The time scale must still
// return from 0 to the match speed.
TEST_F(ReviveTest, AnUnwatchedVideoLetsTheHeroDieAndGivesTheSpeedBack) {
    VideoReady(true);
    Fell();
    revive->OnReviveClick();
    AnswerVideo(false);
    EXPECT_EQ(gameManager->Result(), "Lose");
    EXPECT_FALSE(revive->isRewived);
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());
}

TEST_F(ReviveTest, NoOfferOnceTheMatchHasEnded) {
    // The match is over before the hero falls, so the hero dies without a screen.
    gameManager->TimeIsUp();
    Fell();
    EXPECT_FALSE(revive->ReviveCanvas->activeSelf());
    EXPECT_FALSE(hero->isAlive);
}

// No answer from the SDK ever arrives here, so destroying the object must itself undo the stopped
// time and clear the singleton.
TEST_F(ReviveTest, LeavingTheSceneDuringTheVideoGivesBackTheSpeedAndTheClock) {
    VideoReady(true);
    Fell();
    revive->OnReviveClick();
    ASSERT_EQ(Time::timeScale(), 0.f);
    Destroy(revive->gameObject());
    world.StepFrame();
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());
    EXPECT_EQ(ReviveControlle::singleton.Get(), nullptr);
}

}  // namespace
}  // namespace game::testing
