/*
 * Drives the ad core in two ways. The StartUp tests run the normal initialisation with no scripted
 * SDK and read the log, the persistent objects and the static load flags. The CoreTest ones put a
 * fake SDK in first, then play its answers by calling the listener records that VantorAdManager
 * keeps. Those answers are handed over and run on a later frame, so a test must step the world
 * before it looks at the result, and checks made before the step prove that nothing ran early.
 */
#include <string>
#include <vector>

#include "ads/ad_resources.h"
#include "ads/initialize.h"
#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "tests/ads/ad_test.h"
#include "tests/ads/fake_ad_sdk.h"

namespace game::testing {
namespace {

class StartUp : public AdTest {
protected:
    void Start() {
        // Resources are registered first, so whatever the initialisation loads can already be
        // found.
        RegisterAdResources();
        Initialize::Initializes();
    }
};

TEST_F(StartUp, TheCoreSetsTheWhitePackageUpInOrderWhileItIsMade) {
    Start();
    const std::vector<std::string> order = {
        "InnerCore Initialize will init Orvanta SDK",
        R"(reportCustomEvent： scenario_splash_cool    eventJsonStr：  {"ready":"-1"} )",
        "当前为白包",
        "kwtr ---------------call vantor sdkinit initSuccess",
        "IsMainThread  yes",
        "tag: 传入为空 自动加载第一个",
        "NativeAd loadNativeAd sceneTag:revive",
        "kwtr ---------------call vantor QvSplashListener splashEnd",
    };
    // Each search starts one line after the last hit, so the lines must come in this order while
    // others may lie between them. A hit at 4 makes the next search start at 5.
    int at = 0;
    for (const std::string& line : order) {
        SCOPED_TRACE(line);
        const int found = LineIndex(line, at);
        // ASSERT ends the test at the first miss, since going on from a negative index would send
        // the next search back to the top of the log.
        ASSERT_GE(found, 0);
        at = found + 1;
    }
    EXPECT_TRUE(QVAdInnerCore::splash_completed);
    for (const char* name : {"QVAdInnerCore", "VantorMainThreadDispatcher"}) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->scene(), world.engine().Scenes().PersistentScene()) << name;
    }
}

TEST_F(StartUp, NoRewardedVideoEverLoadsAndTheFirstLoadEndsAfterTwoSeconds) {
    Start();
    // 1.9 seconds stay just under the limit and 0.3 more make 2.2, so the load ends between the
    // two checks. RewardLoadedResult says that the load is over, RewardLoaded that a video came of
    // it.
    world.StepSeconds(1.9f);
    EXPECT_FALSE(QVAdInnerCore::RewardLoadedResult);
    world.StepSeconds(0.3f);
    EXPECT_TRUE(QVAdInnerCore::RewardLoadedResult);
    EXPECT_FALSE(QVAdInnerCore::RewardLoaded);
    // The native chain stops at the white package's "WhiteBag" answer: only "revive" was asked.
    EXPECT_EQ(QVAdInnerCore::tagList.size(), 4u);
    // Three more seconds give a late native step or rewarded answer time to show itself.
    world.StepSeconds(3.f);
    EXPECT_FALSE(world.log().Contains("NativeAd loadNativeAd sceneTag:shop"));
    EXPECT_FALSE(QVAdInnerCore::RewardLoaded);
}

TEST_F(StartUp, InstanceAfterTheCoreIsDestroyedMakesANewOneThatSetsUpAgain) {
    Start();
    QVAdInnerCore* first = QVAdInnerCore::Instance();
    Destroy(first->gameObject());
    world.StepFrame();
    // With the log emptied here, the success line found below can come only from the second core's
    // set-up.
    world.log().Clear();

    QVAdInnerCore* second = QVAdInnerCore::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name, "QVAdInnerCore");
    EXPECT_EQ(second->gameObject()->scene(), world.engine().Scenes().PersistentScene());
    EXPECT_TRUE(world.log().Contains("kwtr ---------------call vantor sdkinit initSuccess"));
    EXPECT_EQ(QVAdInnerCore::Instance(), second);
    // Late answers of the old set-up reach only the new core's records.
    world.StepSeconds(2.5f);
}

/// A core on the scripted SDK, set up and past its splash.
class CoreTest : public AdTest {
protected:
    // The SDK must be in place before the core is made, because the core already asks it for the
    // first native ad while being set up. CoreTest tests therefore begin with "loadNative:revive"
    // among the recorded calls.
    void SetUp() override {
        VantorAdManager::SetSdk(&sdk);
        VantorMainThreadDispatcher::Instance();
        core = QVAdInnerCore::Instance();
    }

    // Records the calls made to it by name. Its ready flags decide whether a show request goes
    // through, so a test sets them before asking.
    FakeAdSdk sdk;
    QVAdInnerCore* core = nullptr;
};

TEST_F(CoreTest, HandedOverAnswersRunOnTheNextFrameInTheOrderReported) {
    std::vector<std::string> seen;
    core->IOnInterstitialReady.Add(
        [&](std::string network, double value) { seen.push_back(Describe(network, value)); });
    core->IOnInterstitialFail.Add([&](std::string msg) { seen.push_back(msg); });
    VantorAdManager::m_SetInterstitialListener->onAdLoaded();
    VantorAdManager::m_SetInterstitialListener->onAdLoadedFailed(1111, "second");
    EXPECT_TRUE(seen.empty());

    world.StepFrame();
    // The revenue passes through a float on its way: 1.23 stored as a float and widened to double
    // prints as 1.2300000190734863.
    EXPECT_EQ(seen, (std::vector<std::string>{"fake_networkname|1.2300000190734863", "second"}));
}

TEST_F(CoreTest, AnInterstitialThatIsNotReadyCallsBackOnceAndAsksForALoad) {
    world.log().Clear();
    int calls = 0;
    core->showInterstitial([&] { ++calls; }, "FS_Test");
    // No frame has been stepped yet, so the callback ran inside showInterstitial itself. The
    // caller goes on at once and the load is for a later request.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(
        world.log().Contains(R"(reportCustomEvent： FS_Test    eventJsonStr：  {"ready":"0"} )"));
    EXPECT_EQ(sdk.Count("loadInterstitial"), 1);
    EXPECT_EQ(sdk.Count("showInterstitial"), 0);
    world.StepFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreTest, AnInterstitialWhoseShowFailsCallsBackTwice) {
    sdk.interstitialReady = true;
    int calls = 0;
    core->showInterstitial([&] { ++calls; }, "FS_Test");
    // With an ad ready the callback also runs inside the call, before the outcome of the show is
    // known. A failed show then runs it again on the next frame, so a callback passed here must
    // bear being run twice.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sdk.Count("showInterstitial"), 1);

    VantorAdManager::m_SetInterstitialListener->onShowFailed(1111, "no fill");
    EXPECT_EQ(calls, 1);
    world.StepFrame();
    EXPECT_EQ(calls, 2);
    // A close does not call back again.
    VantorAdManager::m_SetInterstitialListener->onAdClosed();
    world.StepFrame();
    EXPECT_EQ(calls, 2);
}

TEST_F(CoreTest, ARewardedRequestWithNothingReadyNeverCallsBackAndAsksForALoadEachTime) {
    int calls = 0;
    QVAdInnerCore::RewardLoaded = true;  // the bridge's own test decides, not this flag
    core->ShowRewardedVideo([&](bool) { ++calls; }, "RW_Revive");
    core->ShowRewardedVideo([&](bool) { ++calls; }, "RW_Revive");
    // Even a close reported by the SDK brings no answer, as neither request was shown. Code that
    // waits for this callback waits for good, and each request costs one more load.
    VantorAdManager::m_SetRewardListener->onAdClosed();
    world.StepFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sdk.Count("loadReward"), 2);
    EXPECT_EQ(sdk.Count("showReward"), 0);
}

TEST_F(CoreTest, ARewardedVideoReportsWhetherItsRewardCameBeforeTheClose) {
    sdk.rewardReady = true;
    struct Case {
        const char* name;
        // Pointers to the record's reporting methods, played in this order with a frame after
        // each.
        std::vector<void (SetRewardListener::*)() const> answers;
        bool watched;
    };
    const std::vector<Case> cases = {
        {"reward then close",
         {&SetRewardListener::onAdShow, &SetRewardListener::onAdReward,
          &SetRewardListener::onAdClosed},
         true},
        {"close before reward",
         {&SetRewardListener::onAdShow, &SetRewardListener::onAdClosed,
          &SetRewardListener::onAdReward},
         false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<bool> results;
        // The answer is settled at the close. In the second row the close gives false, and the
        // reward that follows adds nothing, or the one-element comparison below would fail.
        core->ShowRewardedVideo([&](bool watched) { results.push_back(watched); }, "RW_Revive");
        for (auto answer : row.answers) {
            (VantorAdManager::m_SetRewardListener.get()->*answer)();
            world.StepFrame();
        }
        EXPECT_EQ(results, std::vector<bool>{row.watched});
        EXPECT_FALSE(QVAdInnerCore::RewardLoaded);
    }
}

TEST_F(CoreTest, ARewardedShowThatFailsCallsBackWithFalse) {
    sdk.rewardReady = true;
    // A reported load raises RewardLoaded once the next frame has run the handed-over answer.
    VantorAdManager::m_SetRewardListener->onAdLoaded();
    world.StepFrame();
    EXPECT_TRUE(QVAdInnerCore::RewardLoaded);

    std::vector<bool> results;
    core->ShowRewardedVideo([&](bool watched) { results.push_back(watched); }, "RW_Revive");
    // Both answers are reported within one frame and run in this order, so a failed show gives
    // false even when a reward came before it.
    VantorAdManager::m_SetRewardListener->onAdReward();
    VantorAdManager::m_SetRewardListener->onShowFailed(1111, "gone");
    world.StepFrame();
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(CoreTest, NativePlacementsPreloadOneAfterAnotherOnce) {
    // The first tag was asked for while the core was made. From here each answer takes its tag off
    // the list and asks for the next one.
    EXPECT_EQ(sdk.calls.back(), "loadNative:revive");
    auto& record = *VantorAdManager::m_SetNativeListener;
    record.onAdLoaded("revive");
    world.StepFrame();
    // A failure moves the chain on just as a load does: after "shop" fails, "championship" is
    // asked for.
    record.onAdLoadedFailed("shop", 1, "x");
    world.StepFrame();
    record.onAdLoaded("championship");
    world.StepFrame();
    record.onAdLoaded("fail");
    world.StepFrame();
    // A second answer for "fail" finds the list already empty and asks for nothing, so the four
    // requests stay four.
    record.onAdLoaded("fail");
    world.StepFrame();
    std::vector<std::string> natives;
    for (const auto& call : sdk.calls)
        if (call.rfind("loadNative:", 0) == 0) natives.push_back(call);
    EXPECT_EQ(natives, (std::vector<std::string>{"loadNative:revive", "loadNative:shop",
                                                 "loadNative:championship", "loadNative:fail"}));
    EXPECT_TRUE(QVAdInnerCore::tagList.empty());
}

TEST_F(CoreTest, ANativeTagNotInTheListStopsTheChain) {
    // "WhiteBag" is none of the four listed tags, so nothing is taken off and "shop" is never
    // asked for.
    VantorAdManager::m_SetNativeListener->onAdLoadedFailed("WhiteBag", 1111, "x");
    world.StepFrames(2);
    EXPECT_EQ(sdk.Count("loadNative:shop"), 0);
    EXPECT_EQ(QVAdInnerCore::tagList.size(), 4u);
}

TEST_F(CoreTest, ANativeAdAskedForBeforeTheSplashEndsKeepsOnlyTheLastRequest) {
    // Put back by hand, because the set-up has already taken the core past its splash. Each
    // request made in this state overwrites the tag and event name kept by the one before.
    QVAdInnerCore::splash_completed = false;
    core->showNativeAd("shop", "first");
    core->showNativeAd("fail", "second");
    EXPECT_EQ(QVAdInnerCore::splashShowedTag, "fail");
    EXPECT_EQ(QVAdInnerCore::splashShowedTagEventName, "second");
    EXPECT_TRUE(world.log().Contains(
        "showNativeAd  开屏还未结束先记录下 splashShowedTag： fail    splashShowedTagEventName：  "
        "second "));
}

class OppoCoreTest : public CoreTest {
protected:
    void SetUp() override {
        // Set before the base set-up, because the core is made in there and talks to the SDK
        // straight away.
        sdk.channel = "oppo";
        CoreTest::SetUp();
    }
};

TEST_F(OppoCoreTest, EachNativeStepWaitsASecondOfGameTime) {
    VantorAdManager::m_SetNativeListener->onAdLoaded("revive");
    // With the time scale at zero, two stepped seconds add no game time, so the wait does not
    // move. After that 0.9 seconds are too few, and 0.2 more make 1.1 and let "shop" through.
    engine::Time::SetTimeScale(0.f);
    world.StepSeconds(2.f);
    EXPECT_EQ(sdk.Count("loadNative:shop"), 0);
    engine::Time::SetTimeScale(1.f);
    world.StepSeconds(0.9f);
    EXPECT_EQ(sdk.Count("loadNative:shop"), 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(sdk.Count("loadNative:shop"), 1);
}

TEST_F(CoreTest, ADestroyedCoreHearsNoMoreAnswers) {
    int dismissed = 0;
    core->IOnInterstitialDismiss.Add([&] { ++dismissed; });
    // A shared copy keeps the record alive after the core is gone, so the SDK's late answer can
    // still be played.
    auto record = VantorAdManager::m_SetInterstitialListener;
    Destroy(core->gameObject());
    world.StepFrame();
    record->onAdClosed();
    // Two frames give a handed-over answer time to run, if there were one.
    world.StepFrames(2);
    EXPECT_EQ(dismissed, 0);
}

}  // namespace
}  // namespace game::testing
