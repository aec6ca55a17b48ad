/*
 * Checks what the ad bridge does with no scripted SDK behind it: load and show requests are
 * answered with a failure, and init requests with success, after one second of game time. Answers
 * builds a table of requests with the event, log line and values expected from each, and one test
 * walks through it. The other tests cover the ready checks, the set-up, the order of answers and
 * which record hears them. Requests and answers meet in the manager's static listener slots, so a
 * slot must be filled before its answer falls due.
 */
#include <functional>
#include <string>
#include <vector>

#include "ads/vantor_ad_manager.h"
#include "tests/ads/ad_test.h"

namespace game::testing {
namespace {

using WhiteBagTest = AdTest;

/// Makes a fresh record in `slot` whose `event` writes what it receives into `seen`.
template <typename Record, typename... Args>
void Arm(std::shared_ptr<Record>& slot, Event<Args...> Record::*event, std::string& seen) {
    // A new record replaces the old one, so handlers added by an earlier row, which point at that
    // row's own string, are no longer called.
    slot = std::make_shared<Record>();
    ((*slot).*event).Add([&seen](Args... args) { seen = Describe(args...); });
}

// One request and what must come of it. `arm` has to run before `request`, as it fills the slot
// that the answer goes to.
struct AnswerCase {
    std::string operation;
    // Takes the string when the row is run and not when the table is built, so each round writes
    // into its own.
    std::function<void(std::string& seen)> arm;
    std::function<void()> request;
    std::string line;
    // The event's values joined by Describe with "|", or empty for an event that carries none.
    std::string passed;
};

std::vector<AnswerCase> Answers() {
    using M = VantorAdManager;
    // The error code and the message, in the form Describe gives them: 1111, a bar, then the text.
    const std::string fail = "1111|白包失败回调";
    // Banner, rewarded and interstitial lines start with this prefix, native and native banner
    // lines with the next one.
    const std::string kw = "kwtr ---------------";
    const std::string ov = "orvanta---------------";
    return {
        {"loadNativeBanner",
         [](auto& seen) {
             // The member pointer picks the event to listen on: load requests are heard through
             // OnAdLoadedFailed, show requests through OnAdShowFailed.
             Arm(M::m_SetNativeBannerListener, &SetNativeBannerListener::OnAdLoadedFailed, seen);
         },
         [] { M::loadNativeBanner(); },
         ov + "infor vantor nativebanner onAdLoadedFailed 白包失败回调", fail},
        {"showNativeBanner",
         [](auto& seen) {
             Arm(M::m_SetNativeBannerListener, &SetNativeBannerListener::OnAdShowFailed, seen);
         },
         [] { M::showNativeBanner(); },
         ov + "infor vantor nativebanner onAdShowFailed 白包失败回调", fail},
        {"loadBanner",
         [](auto& seen) {
             Arm(M::m_SetBannerListener, &SetBannerListener::OnAdLoadedFailed, seen);
         },
         [] { M::loadBanner(); }, kw + "call vantor banner onAdLoadedFailed:白包失败回调", fail},
        {"showBanner",
         [](auto& seen) { Arm(M::m_SetBannerListener, &SetBannerListener::OnAdShowFailed, seen); },
         [] { M::showBanner(); }, kw + "call vantor banner onShowFailed 白包失败回调", fail},
        {"loadReward",
         [](auto& seen) {
             Arm(M::m_SetRewardListener, &SetRewardListener::OnAdLoadedFailed, seen);
         },
         [] { M::loadReward(); }, kw + "infor vantor rv onAdLoadedFailed 白包失败回调", fail},
        {"showReward",
         [](auto& seen) { Arm(M::m_SetRewardListener, &SetRewardListener::OnAdShowFailed, seen); },
         [] { M::showReward(); }, kw + "infor vantor rv onShowFailed 白包失败回调", fail},
        {"loadInterstitial",
         [](auto& seen) {
             Arm(M::m_SetInterstitialListener, &SetInterstitialListener::OnAdLoadedFailed, seen);
         },
         [] { M::loadInterstitial(); }, kw + "infor vantor iv onAdLoadedFailed:白包失败回调", fail},
        {"showInterstitial",
         [](auto& seen) {
             Arm(M::m_SetInterstitialListener, &SetInterstitialListener::OnAdShowFailed, seen);
         },
         [] { M::showInterstitial(); }, kw + "infor vantor iv onShowFailed errorMsg:白包失败回调",
         fail},
        // Native answers carry "WhiteBag", not the requested tag.
        {"loadNative",
         [](auto& seen) {
             // The request lambda reads the slot when it is called, so it passes on the record
             // that this row's `arm` has just made.
             Arm(M::m_SetNativeListener, &SetNativeListener::OnAdLoadedFailed, seen);
         },
         [] { M::loadNative("revive", M::m_SetNativeListener); },
         ov + "infor vantor native onAdLoadedFailed 白包失败回调", "WhiteBag|" + fail},
        {"loadNative with layout",
         [](auto& seen) {
             // The form with a layout must be answered just like the short one, down to the same
             // log line.
             Arm(M::m_SetNativeListener, &SetNativeListener::OnAdLoadedFailed, seen);
         },
         [] { M::loadNative("fail", -1, -1, 0.45, 0, 0, 25, 25, M::m_SetNativeListener); },
         ov + "infor vantor native onAdLoadedFailed 白包失败回调", "WhiteBag|" + fail},
        {"showNative",
         [](auto& seen) { Arm(M::m_SetNativeListener, &SetNativeListener::OnAdShowFailed, seen); },
         [] { M::showNative("shop"); }, ov + "infor vantor native onAdShowFailed 白包失败回调",
         "WhiteBag|" + fail},
        {"initNativeBanner",
         [](auto& seen) {
             // Init requests succeed where the loads and shows fail. InitSuccess passes no values
             // here, so the expected text is empty.
             Arm(M::m_SetNativeBannerListener, &SetNativeBannerListener::InitSuccess, seen);
         },
         [] { M::initNativeBanner(M::m_SetNativeBannerListener); },
         ov + "infor vantor nativebanner initSucess", ""},
        {"initBanner with layout",
         [](auto& seen) { Arm(M::m_SetBannerListener, &SetBannerListener::InitSuccess, seen); },
         [] { M::initBanner(1, 2, 3, 4, 5, M::m_SetBannerListener); },
         kw + "call vantor banner initSuccess", ""},
        {"initReward",
         [](auto& seen) { Arm(M::m_SetRewardListener, &SetRewardListener::InitSuccess, seen); },
         [] { M::initReward(M::m_SetRewardListener); }, kw + "infor vantor rv initSuccess", ""},
        {"initInterstitial",
         [](auto& seen) {
             Arm(M::m_SetInterstitialListener, &SetInterstitialListener::InitSuccess, seen);
         },
         [] { M::initInterstitial(M::m_SetInterstitialListener); },
         kw + "infor vantor iv initSuccess", ""},
    };
}

TEST_F(WhiteBagTest, EveryRequestIsAnsweredOneSecondLater) {
    for (const AnswerCase& row : Answers()) {
        SCOPED_TRACE(row.operation);
        // A starting text that no answer produces. An empty string would not do, because the init
        // rows expect exactly that once they are answered.
        std::string seen = "not answered";
        row.arm(seen);
        row.request();
        // 0.9 seconds are short of the one-second delay, and 0.2 more make 1.1, so the answer must
        // fall between the two groups of checks.
        world.StepSeconds(0.9f);
        EXPECT_EQ(seen, "not answered");
        EXPECT_FALSE(world.log().Contains(row.line));
        world.StepSeconds(0.2f);
        EXPECT_EQ(seen, row.passed);
        EXPECT_TRUE(world.log().Contains(row.line));
        // Some rows share a log line, such as the two native loads, so a line left over from one
        // row would make the next one's early check fail.
        world.log().Clear();
    }
}

TEST_F(WhiteBagTest, NothingIsEverReady) {
    EXPECT_FALSE(VantorAdManager::isNativeBannerReady());
    EXPECT_FALSE(VantorAdManager::isBannerReady());
    EXPECT_FALSE(VantorAdManager::isRewardReady());
    EXPECT_FALSE(VantorAdManager::isInterstitialReady());
    EXPECT_FALSE(VantorAdManager::isNativeReady("revive"));
}

TEST_F(WhiteBagTest, SetUpSucceedsThenTheSplashEndsBeforeTheCallReturns) {
    // Both records are local and handed straight to the call, so no static slot has to be filled
    // for the set-up.
    auto setup = std::make_shared<SdkInitListener>();
    auto splash = std::make_shared<QvSplashListener>();
    std::vector<std::string> order;
    setup->InitSuccess.Add(
        [&](auto... strings) { order.push_back("setup:" + Describe(strings...)); });
    splash->SplashEnd.Add([&] { order.push_back("splash"); });

    VantorAdManager::isSdkInit(setup, splash);

    // No time is stepped between the call and this check, so both events ran inside the call,
    // set-up first. Other requests take a second to be answered.
    EXPECT_EQ(order, (std::vector<std::string>{"setup:||||||||||", "splash"}));
    EXPECT_EQ(world.log().Texts().front(), "当前为白包");
}

TEST_F(WhiteBagTest, RequestsOfOneFrameAreAnsweredInOrderAndTheRewardedOnesLogErrors) {
    // Both slots are filled because an answer that finds no record is dropped without a log line,
    // and the order below is read from those lines.
    VantorAdManager::m_SetInterstitialListener = std::make_shared<SetInterstitialListener>();
    VantorAdManager::m_SetRewardListener = std::make_shared<SetRewardListener>();
    VantorAdManager::loadReward();
    VantorAdManager::showInterstitial();
    VantorAdManager::showReward();
    EXPECT_TRUE(world.log().ContainsError("Reward:loadReward"));
    EXPECT_TRUE(world.log().ContainsError("Reward:showReward"));

    // All three requests were made in the same frame and fall due together, so their order must
    // come from the order of asking.
    world.StepSeconds(1.1f);
    const int load = LineIndex("kwtr ---------------infor vantor rv onAdLoadedFailed 白包失败回调");
    const int iv =
        LineIndex("kwtr ---------------infor vantor iv onShowFailed errorMsg:白包失败回调");
    const int show = LineIndex("kwtr ---------------infor vantor rv onShowFailed 白包失败回调");
    // One check for a found line is enough: a missing line has a negative index, and the two
    // comparisons below need `iv` and `show` to lie above `load`.
    ASSERT_GE(load, 0);
    EXPECT_LT(load, iv);
    EXPECT_LT(iv, show);
}

TEST_F(WhiteBagTest, AnswersWaitWhileTimeStandsStillAndGoToTheRecordKeptLast) {
    auto first = std::make_shared<SetRewardListener>();
    auto last = std::make_shared<SetRewardListener>();
    int toFirst = 0;
    int toLast = 0;
    first->OnAdLoadedFailed.Add([&](int, std::string) { ++toFirst; });
    last->OnAdLoadedFailed.Add([&](int, std::string) { ++toLast; });
    VantorAdManager::m_SetRewardListener = first;
    // Standing time holds the answer back: the three seconds stepped below count for nothing, and
    // the full second still has to pass afterwards.
    engine::Time::SetTimeScale(0.f);
    VantorAdManager::loadReward();
    world.StepSeconds(3.f);
    EXPECT_EQ(toFirst + toLast, 0);

    // The slot is changed between the request and its answer. The answer goes to `last`, so the
    // record is looked up when the answer falls due and not when the ad is asked for.
    VantorAdManager::m_SetRewardListener = last;
    engine::Time::SetTimeScale(1.f);
    world.StepSeconds(1.1f);
    EXPECT_EQ(toFirst, 0);
    EXPECT_EQ(toLast, 1);
}

TEST_F(WhiteBagTest, AnAnswerWithNoRecordKeptIsDropped) {
    // No record has been put in the slot, so half a second past the delay there is still no log
    // line for the failure.
    VantorAdManager::loadInterstitial();
    world.StepSeconds(1.5f);
    EXPECT_FALSE(
        world.log().Contains("kwtr ---------------infor vantor iv onAdLoadedFailed:白包失败回调"));
}

TEST_F(WhiteBagTest, CustomEventsAreOnlyLogged) {
    VantorAdManager::reportCustomEvent("scenario_splash_cool", R"({"ready":"-1"})");
    // Exactly one line, with the event name and JSON copied unchanged.
    ASSERT_EQ(world.log().Lines().size(), 1u);
    EXPECT_EQ(world.log().Texts()[0],
              R"(reportCustomEvent： scenario_splash_cool    eventJsonStr：  {"ready":"-1"} )");
}

}  // namespace
}  // namespace game::testing
