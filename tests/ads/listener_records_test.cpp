/*
 * Checks the ad listener records: what each trigger logs, what it passes to its event, and how
 * handlers are added and removed. The first test is driven by a table whose rows hold a log line,
 * a closure that raises one event, and the arguments expected from it. The closures come from a
 * template that takes an event and its trigger as member pointers, so a new row needs no new code.
 * The last two tests use records directly, to pin down duplicate handlers and removal by owner.
 * The world fixture captures the log.
 */
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ads/qv_splash_listener.h"
#include "ads/sdk_init_listener.h"
#include "ads/set_banner_listener.h"
#include "ads/set_interstitial_listener.h"
#include "ads/set_native_banner_listener.h"
#include "ads/set_native_listener.h"
#include "ads/set_reward_listener.h"
#include "tests/ads/ad_test.h"

namespace game::testing {
namespace {

// One row of the table: a trigger, and the two things it must produce.
struct TriggerCase {
    // The whole log text, prefix included; it is compared for equality, and also names the row
    // when a check fails.
    std::string line;
    /// Makes a record, listens to one event, pulls its trigger; returns what the event passed
    /// on, or "not raised".
    std::function<std::string()> fire;
    // The arguments as `Describe` joins them, for example "7|m". Empty means the event was raised
    // without arguments, which differs from "not raised".
    std::string passed;
};

// Builds a row's closure from an event and the trigger that should raise it. `Args` and `Params`
// are deduced separately, so the two may differ, say in a reference. `type_identity_t` keeps
// `values` out of the deduction: a literal such as "m" is converted to the trigger's own parameter
// type instead of clashing with it. Removing the reference makes them plain values that can be
// stored.
template <typename Record, typename... Args, typename... Params>
std::function<std::string()> Fire(Event<Args...> Record::*event,
                                  void (Record::*trigger)(Params...) const,
                                  std::type_identity_t<std::remove_cvref_t<Params>>... values) {
    // Captures by copy, because the closure runs long after this call and its parameters are gone.
    return [=] {
        // A new record on each run, so no handler from another row can answer.
        Record record;
        // Stays as it is when the trigger reaches a different event or none, so a miswired pair
        // fails even where no arguments are expected.
        std::string seen = "not raised";
        (record.*event).Add([&seen](Args... args) { seen = Describe(args...); });
        (record.*trigger)(values...);
        // The handler writes to this local by reference, so the event has to run its handlers
        // inside the trigger call, before the return.
        return seen;
    };
}

// Text outside ASCII, so its rows also check that such bytes reach the log line and the event
// unchanged.
constexpr const char* kMsg = "白包失败回调";

// The rows, grouped by record type. Failure codes and native ad tags are expected in the event but
// not in the log: `onShowFailed` with 7 and "m" logs a line ending in "errorMsg:m" and passes on
// "7|m". A new trigger needs its own row here to be covered.
std::vector<TriggerCase> AllTriggers() {
    using Sdk = SdkInitListener;
    using Splash = QvSplashListener;
    using Iv = SetInterstitialListener;
    using Rv = SetRewardListener;
    using Nb = SetNativeBannerListener;
    using Nv = SetNativeListener;
    using Bn = SetBannerListener;
    // The native banner and native rows use the second prefix, the other records this one. The
    // match is exact, so every dash counts.
    const std::string kw = "kwtr ---------------";
    const std::string ov = "orvanta---------------";
    return {
        {kw + "call vantor sdkinit initSuccess",
         Fire(&Sdk::InitSuccess, &Sdk::initSuccess, "ch", "a", "b", "c", "d", "e", "f", "g", "h",
              "i", "j"),
         "ch|a|b|c|d|e|f|g|h|i|j"},
        {kw + "call vantor sdkinit initFailed", Fire(&Sdk::InitFailed, &Sdk::initFailed, "no"),
         "no"},
        {kw + "call vantor QvSplashListener splashEnd",
         Fire(&Splash::SplashEnd, &Splash::splashEnd), ""},

        {kw + "infor vantor iv initSuccess", Fire(&Iv::InitSuccess, &Iv::initSuccess), ""},
        {kw + "infor vantor iv onAdLoaded", Fire(&Iv::OnAdLoaded, &Iv::onAdLoaded), ""},
        {kw + "infor vantor iv onAdLoadedFailed:" + kMsg,
         Fire(&Iv::OnAdLoadedFailed, &Iv::onAdLoadedFailed, 1111, kMsg),
         "1111|" + std::string(kMsg)},
        {kw + "infor vantor iv onAdShow", Fire(&Iv::OnAdShow, &Iv::onAdShow), ""},
        {kw + "infor vantor iv onShowFailed errorMsg:m",
         Fire(&Iv::OnAdShowFailed, &Iv::onShowFailed, 7, "m"), "7|m"},
        {kw + "infor vantor iv onAdClosed", Fire(&Iv::OnAdClosed, &Iv::onAdClosed), ""},
        {kw + "infor vantor iv onClick", Fire(&Iv::OnAdClick, &Iv::onClick), ""},
        {kw + "infor vantor iv onCompleted", Fire(&Iv::OnCompleted, &Iv::onCompleted), ""},
        {kw + "infor vantor iv onAdSkipped", Fire(&Iv::OnAdSkipped, &Iv::onAdSkipped), ""},
        {kw + "infor vantor iv onAdVideoStart", Fire(&Iv::OnVideoStart, &Iv::onAdVideoStart), ""},
        {kw + "infor vantor iv onAdVideoEnd", Fire(&Iv::OnVideoEnd, &Iv::onAdVideoEnd), ""},
        // The video error logs without its message but still passes it on.
        {kw + "infor vantor iv onAdVideoError",
         Fire(&Iv::onVideoError, &Iv::onAdVideoError, 3, "broken"), "3|broken"},

        {kw + "infor vantor rv initSuccess", Fire(&Rv::InitSuccess, &Rv::initSuccess), ""},
        {kw + "infor vantor rv onAdLoaded", Fire(&Rv::OnAdLoaded, &Rv::onAdLoaded), ""},
        {kw + "infor vantor rv onAdLoadedFailed m",
         Fire(&Rv::OnAdLoadedFailed, &Rv::onAdLoadedFailed, 1111, "m"), "1111|m"},
        {kw + "infor vantor rv onAdShow", Fire(&Rv::OnAdShow, &Rv::onAdShow), ""},
        {kw + "infor vantor rv onShowFailed m",
         Fire(&Rv::OnAdShowFailed, &Rv::onShowFailed, 2, "m"), "2|m"},
        {kw + "infor vantor rv onAdClosed", Fire(&Rv::OnAdClosed, &Rv::onAdClosed), ""},
        {kw + "infor vantor rv onClick", Fire(&Rv::OnAdClick, &Rv::onClick), ""},
        {kw + "infor vantor rv onAdSkipped", Fire(&Rv::OnAdSkipped, &Rv::onAdSkipped), ""},
        {kw + "infor vantor rv onAdReward", Fire(&Rv::OnAdReward, &Rv::onAdReward), ""},
        {kw + "infor vantor rv onVideoPlayStart",
         Fire(&Rv::OnVideoPlayStart, &Rv::onVideoPlayStart), ""},
        {kw + "infor vantor rv onVideoPlayEnd", Fire(&Rv::OnVideoPlayEnd, &Rv::onVideoPlayEnd), ""},
        {kw + "infor vantor rv onVideoPlayError m",
         Fire(&Rv::OnVideoPlayError, &Rv::onVideoPlayError, 4, "m"), "4|m"},
        {kw + "infor vantor rv onLandingPageOpen",
         Fire(&Rv::OnLandingPageOpen, &Rv::onLandingPageOpen), ""},
        {kw + "infor vantor rv onLandingPageClose",
         Fire(&Rv::OnLandingPageClose, &Rv::onLandingPageClose), ""},

        {ov + "infor vantor nativebanner initSucess", Fire(&Nb::InitSuccess, &Nb::initSuccess), ""},
        {ov + "infor vantor nativebanner onAdLoaded", Fire(&Nb::OnAdLoaded, &Nb::onAdLoaded), ""},
        {ov + "infor vantor nativebanner onAdLoadedFailed m",
         Fire(&Nb::OnAdLoadedFailed, &Nb::onAdLoadedFailed, 5, "m"), "5|m"},
        {ov + "infor vantor nativebanner onAdShowFailed m",
         Fire(&Nb::OnAdShowFailed, &Nb::onAdShowFailed, 6, "m"), "6|m"},
        {ov + "infor vantor nativebanner onAdShowSuccess", Fire(&Nb::OnAdShow, &Nb::onAdShow), ""},
        {ov + "infor vantor nativebanner onAdClicked", Fire(&Nb::OnAdClicked, &Nb::onAdClicked),
         ""},
        {ov + "infor vantor nativebanner onAdClosed", Fire(&Nb::OnAdClosed, &Nb::onAdClosed), ""},

        {ov + "infor vantor native onAdLoaded", Fire(&Nv::OnAdLoaded, &Nv::onAdLoaded, "shop"),
         "shop"},
        {ov + "infor vantor native onAdLoadedFailed m",
         Fire(&Nv::OnAdLoadedFailed, &Nv::onAdLoadedFailed, "fail", 8, "m"), "fail|8|m"},
        {ov + "infor vantor native onAdShowFailed m",
         Fire(&Nv::OnAdShowFailed, &Nv::onAdShowFailed, "shop", 9, "m"), "shop|9|m"},
        {ov + "infor vantor native onAdShowSuccess", Fire(&Nv::OnAdShow, &Nv::onAdShow, "t"), "t"},
        {ov + "infor vantor native onAdClicked", Fire(&Nv::OnAdClicked, &Nv::onAdClicked, "t"),
         "t"},
        {ov + "infor vantor native onAdVideoStart",
         Fire(&Nv::OnAdVideoStart, &Nv::onAdVideoStart, "t"), "t"},
        {ov + "infor vantor native onAdVideoEnd", Fire(&Nv::OnAdVideoEnd, &Nv::onAdVideoEnd, "t"),
         "t"},
        {ov + "infor vantor native onAdClosed", Fire(&Nv::OnAdClosed, &Nv::onAdClosed, "t"), "t"},
        {ov + "infor vantor native onRenderSuccess",
         Fire(&Nv::OnRenderSuccess, &Nv::onRenderSuccess, "t"), "t"},
        {ov + "infor vantor native onAdRenderFailed",
         Fire(&Nv::OnAdRenderFailed, &Nv::onAdRenderFailed, "t"), "t"},

        {kw + "call vantor banner initSuccess", Fire(&Bn::InitSuccess, &Bn::initSuccess), ""},
        {kw + "call vantor banner onAdLoaded", Fire(&Bn::OnAdLoaded, &Bn::onAdLoaded), ""},
        {kw + "call vantor banner onAdLoadedFailed:m",
         Fire(&Bn::OnAdLoadedFailed, &Bn::onAdLoadedFailed, 1, "m"), "1|m"},
        {kw + "call vantor banner onAdShow", Fire(&Bn::OnAdShow, &Bn::onAdShow), ""},
        {kw + "call vantor banner onShowFailed m",
         Fire(&Bn::OnAdShowFailed, &Bn::onShowFailed, 2, "m"), "2|m"},
        {kw + "call vantor banner onAdClosed", Fire(&Bn::OnAdClosed, &Bn::onAdClosed), ""},
        {kw + "call vantor banner onClick", Fire(&Bn::OnAdClick, &Bn::onClick), ""},
    };
}

using ListenerRecordsTest = engine::testing::WorldTest;

// Runs each row against an empty log and requires exactly one line from it.
TEST_F(ListenerRecordsTest, EveryTriggerLogsItsLineThenPassesItsArgumentsOn) {
    for (const TriggerCase& row : AllTriggers()) {
        SCOPED_TRACE(row.line);
        // Drops the lines of the row before, so the count below belongs to this trigger alone.
        world.log().Clear();
        // This call raises the event and writes the log, so it has to come before the log checks.
        EXPECT_EQ(row.fire(), row.passed);
        // Stops the test on a wrong count, since the next two checks read element 0.
        ASSERT_EQ(world.log().Lines().size(), 1u);
        // Failure triggers are held to the Info level as well.
        EXPECT_EQ(world.log().Lines()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(world.log().Lines()[0].text, row.line);
    }
}

// A target with a member function, so that the same object and function can name the handler again
// at removal.
struct Watcher {
    int closes = 0;
    void OnClosed() { ++closes; }
};

// Handlers are not merged when equal: each add counts, and each removal takes back one.
TEST_F(ListenerRecordsTest, HandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    SetRewardListener record;
    Watcher watcher;
    record.OnAdClosed.Add(&watcher, &Watcher::OnClosed);
    record.OnAdClosed.Add(&watcher, &Watcher::OnClosed);
    record.onAdClosed();
    EXPECT_EQ(watcher.closes, 2);

    // The same object and function as in the adds; two registrations match, and one must remain.
    record.OnAdClosed.Remove(&watcher, &Watcher::OnClosed);
    record.onAdClosed();
    // The 2 from before plus 1 from the handler that is left; 2 would mean both were removed, 4
    // that neither was.
    EXPECT_EQ(watcher.closes, 3);
}

// One removal by owner must reach several events of a record and spare handlers without that
// owner.
TEST_F(ListenerRecordsTest, RemovingAnOwnersHandlersLeavesTheOthers) {
    SetInterstitialListener record;
    int mine = 0;
    int theirs = 0;
    HandlerKey key;
    // The address serves only as an identity, so any object with a distinct address would do.
    key.owner = &mine;
    record.OnAdShow.Add(key, [&] { ++mine; });
    record.OnAdLoaded.Add(key, [&] { ++mine; });
    // Added without a key, so the removal below must pass it over although it sits on the same
    // event.
    record.OnAdShow.Add([&] { ++theirs; });

    // One call has to clear both `OnAdShow` and `OnAdLoaded`, hence a trigger of each afterwards.
    record.RemoveHandlersOf(&mine);
    record.onAdShow();
    record.onAdLoaded();
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}

}  // namespace
}  // namespace game::testing
