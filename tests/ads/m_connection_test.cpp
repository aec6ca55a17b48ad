/*
 * Drives the connectivity monitor with scripted answers and stepped frames, and checks its timing,
 * its verdicts, and its effect on overlay, time scale and scenes. A test scripts the sites, starts
 * the monitor and steps the world until a cycle has settled. The loop goes on while frames are
 * stepped, so an answer changed midway shows in a later cycle. `RunUntilResult` wants a new
 * request first, so a verdict left over from before does not satisfy it. Expected counts follow
 * from a first cycle after about 1 s, then 5 s between cycles online and 1 s offline.
 */
#include "ads/m_connection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/io/network.h"
#include "tests/ads/connection_fixture.h"

namespace game::testing {
namespace {

using engine::HttpResponse;
using engine::NetworkReachability;
using engine::Time;

// Real seconds at which each cycle sent its first probe.
std::vector<double> CycleTimes(engine::testing::TestWorld& world, float seconds) {
    std::vector<double> times;
    // Requests sent before the call are not counted.
    std::size_t seen = world.http().Requests().size();
    const double end = Time::realtimeSinceStartupAsDouble() + seconds;
    while (Time::realtimeSinceStartupAsDouble() < end) {
        world.StepFrame();
        // Any growth within a frame adds one time, so the two probes of a cycle count once as long
        // as they leave in the same frame.
        if (world.http().Requests().size() > seen)
            times.push_back(Time::realtimeSinceStartupAsDouble());
        seen = world.http().Requests().size();
    }
    return times;
}

TEST_F(ConnectionTest, CyclesComeFiveSecondsApartOnlineAndOneOfflineInRealTime) {
    // Short frames keep the rounding of each wait well inside the 0.05 s tolerance.
    world.frameTime = 0.01f;
    Time::SetTimeScale(0.f);  // the waits are real time: a stopped game clock does not hold them
    AnswerAll(204);
    // Taken before the start, because the first wait runs from there.
    const double armed = Time::realtimeSinceStartupAsDouble();
    StartMonitor();
    std::vector<double> online = CycleTimes(world, 12.f);
    // Cycles at about 1, 6 and 11 s fit into the 12 s.
    ASSERT_EQ(online.size(), 3u);
    EXPECT_NEAR(online[0] - armed, 1.0, 0.05);
    EXPECT_NEAR(online[1] - online[0], 5.0, 0.05);
    EXPECT_NEAR(online[2] - online[1], 5.0, 0.05);

    FailAll();
    std::vector<double> offline = CycleTimes(world, 12.f);
    // The next cycle falls at about 16 s and then one comes each second until 24 s, so six is a
    // cautious minimum.
    ASSERT_GE(offline.size(), 6u);
    EXPECT_NEAR(offline[0] - online[2], 5.0, 0.05);  // the failing cycle was armed online
    for (std::size_t i = 1; i < offline.size(); ++i)
        EXPECT_NEAR(offline[i] - offline[i - 1], 1.0, 0.05) << i;
    EXPECT_EQ(monitor->lastConnectionResult, ConnectionResult::CannotReachWebsite);
}

TEST_F(ConnectionTest, OneAnsweringSiteIsEnoughAndAnyFailureCountsAsOffline) {
    const HttpResponse ok{200, "ok", "", false};
    const HttpResponse noContent{204, "", "", false};
    const HttpResponse refused{0, "", "Connection refused", true};
    const HttpResponse timedOut{0, "", "Operation timed out after 10000 milliseconds", true};
    const HttpResponse serverError{503, "busy", "", false};
    const HttpResponse notFound{404, "", "", false};
    // A 200 status that still carries an error text has to count as a failure.
    const HttpResponse errorText{200, "ok", "SSL certificate problem", false};
    struct Case {
        const char* name;
        HttpResponse https;
        HttpResponse http;
        ConnectionResult expected;
    };
    const Case cases[] = {
        {"both answer", ok, noContent, ConnectionResult::Working},
        {"https refused", refused, ok, ConnectionResult::Working},
        {"http error status", ok, serverError, ConnectionResult::Working},
        {"both refused", refused, timedOut, ConnectionResult::CannotReachWebsite},
        {"error statuses", notFound, serverError, ConnectionResult::CannotReachWebsite},
        {"an error text", errorText, refused, ConnectionResult::CannotReachWebsite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.http().SetResponse(kHttps, c.https);
        world.http().SetResponse(kHttp, c.http);
        // One monitor runs through all the rows. The answers are set first, so even its first
        // cycle sees the row's own.
        if (monitor == nullptr) StartMonitor();
        ASSERT_TRUE(RunUntilResult(c.expected));
        // Shorter than both intervals, so this checks that the verdict holds between cycles.
        world.StepSeconds(0.5f);
        EXPECT_EQ(monitor->lastConnectionResult, c.expected);
        EXPECT_EQ(monitor->isConnected, c.expected == ConnectionResult::Working);
    }
}

TEST_F(ConnectionTest, NoNetworkAtAllIsOfflineWithoutARequest) {
    world.reachability().Set(NetworkReachability::NotReachable);
    AnswerAll(200);
    StartMonitor();
    // Room for several offline cycles, none of which may send a request.
    world.StepSeconds(3.5f);
    EXPECT_EQ(monitor->lastConnectionResult, ConnectionResult::NetorkCardDisabled);
    EXPECT_TRUE(world.http().Requests().empty());
    world.reachability().Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The same loop has to notice the network's return without being started again.
    EXPECT_TRUE(RunUntilResult(ConnectionResult::Working, 200));
}

TEST_F(ConnectionTest, EveryProbeHasTheTimeLimitAndASmallSizeLimit) {
    AnswerAll(200);
    StartMonitor();
    // Past the first cycle at about 1 s and well before the next at 6 s, so exactly one request
    // per site.
    world.StepSeconds(1.5f);
    ASSERT_EQ(world.http().Requests().size(), 2u);
    for (const auto& request : world.http().Requests()) {
        EXPECT_EQ(request.timeoutSeconds, 10.0) << request.url;
        EXPECT_GT(request.maxBodyBytes, 0u);
        EXPECT_LE(request.maxBodyBytes, 64u * 1024u) << request.url;
    }
}

TEST_F(ConnectionTest, OutsideTheCohortNoRequestIsEverSent) {
    cohort->cohort = static_cast<int>(AB::Control1);
    StartMonitor();
    // Long enough for the cycles at 1 and 6 s that a monitor inside the cohort would run.
    world.StepSeconds(8.f);
    EXPECT_TRUE(world.http().Requests().empty());
    // Without probes the player must count as online, or the overlay could stop a match for no
    // reason.
    EXPECT_EQ(monitor->lastConnectionResult, ConnectionResult::Working);
}

TEST_F(ConnectionTest, AProbeStillRunningIsNotStartedAgainAndTheLoopIsArmedOnce) {
    world.http().Hold(kHttps);  // a site that never answers within these cycles
    Answer(kHttp, 200);
    StartMonitor();
    monitor->CheckConnectionAsyncLoop(1000);  // start-up again (a restart): still one loop
    monitor->Initialize();
    world.StepSeconds(3.f);
    monitor->CheckConnection();  // a cycle by hand during the wait does not fork the loop
    world.StepSeconds(8.8f);     // cycles at about 1, 3 (by hand), 6 and 11 s
    EXPECT_EQ(RequestsTo(kHttps), 1);
    // One per cycle, four in the 11.8 s so far; a second loop would give more. The held site stays
    // at one because its probe is still open.
    EXPECT_EQ(RequestsTo(kHttp), 4);
    // One answer is enough, so the open probe does not delay the verdict.
    EXPECT_EQ(monitor->lastConnectionResult, ConnectionResult::Working);

    // The held probe ends at last: its answer counts for the cycle under way, then the site is
    // probed again.
    Fail(kHttps);
    // Reaches about 17.3 s, past the fifth cycle at 16 s, which probes both sites.
    world.StepSeconds(5.5f);
    EXPECT_EQ(RequestsTo(kHttps), 2);
    EXPECT_EQ(RequestsTo(kHttp), 5);
}

// The counterpart of the test before: with the other site failed, only the held probe can decide,
// so the cycle stays open.
TEST_F(ConnectionTest, AHeldCycleWaitsForItsAnswerBeforeTheNext) {
    world.http().Hold(kHttps);
    Fail(kHttp);
    StartMonitor();
    // At the offline pace of one cycle a second, a loop that did not wait would have sent many
    // more requests by now.
    world.StepSeconds(9.5f);
    EXPECT_EQ(RequestsTo(kHttps), 1);
    EXPECT_EQ(RequestsTo(kHttp), 1);
    // One of two sites has failed and the other is undecided, so offline is not yet settled.
    EXPECT_EQ(monitor->availableServers, 1);
    Fail(kHttps);
    EXPECT_TRUE(RunUntilResult(ConnectionResult::CannotReachWebsite, 200));
}

// The overlay pauses only the match; it keeps the scale it found before its first pause and puts
// exactly that back.
TEST_F(ConnectionTest, TheOverlayPausesAMatchAndRestoresTheScaleItFound) {
    // Zero is among the scales because a match that was already stopped must stay stopped when the
    // network returns.
    for (const float found : {1.1f, 0.f, 0.25f}) {
        SCOPED_TRACE(found);
        Open("Game");
        Time::SetTimeScale(found);
        FailAll();
        if (monitor == nullptr) StartMonitor();
        ASSERT_TRUE(RunUntilResult(ConnectionResult::CannotReachWebsite));
        EXPECT_TRUE(OverlayShown());
        EXPECT_TRUE(monitor->IsPausing());
        EXPECT_EQ(Time::timeScale(), 0.f);
        // Several more failing cycles. If each saved the current scale, the 0 of the pause would
        // replace the value found.
        world.StepSeconds(2.5f);  // later failures keep the first value
        EXPECT_EQ(Time::timeScale(), 0.f);
        EXPECT_FLOAT_EQ(monitor->LastTimeScale, found);

        AnswerAll(200);
        ASSERT_TRUE(RunUntilResult(ConnectionResult::Working));
        EXPECT_FALSE(OverlayShown());
        EXPECT_FALSE(monitor->IsPausing());
        EXPECT_FLOAT_EQ(Time::timeScale(), found);
        Time::SetTimeScale(0.5f);  // later working cycles leave the scale alone
        // Longer than the 5 s online interval, so at least one more working cycle runs; it must
        // not restore the old scale again.
        world.StepSeconds(6.f);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    }
}

TEST_F(ConnectionTest, OfflineInTheMenuShowsNoOverlayAndKeepsTime) {
    Open("MetaScene");
    Time::SetTimeScale(1.f);
    FailAll();
    StartMonitor();
    ASSERT_TRUE(RunUntilResult(ConnectionResult::CannotReachWebsite));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Time::timeScale(), 1.f);
    // The offline state is reported even where no overlay appears.
    EXPECT_TRUE(M_Connection::IsOffline());
    AnswerAll(200);
    ASSERT_TRUE(RunUntilResult(ConnectionResult::Working));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(M_Connection::IsOffline());
}

TEST_F(ConnectionTest, SurrenderGoesToTheMenuAtOnceAtPlaySpeedAndTheLoopGoesOn) {
    Open("Game");
    Time::SetTimeScale(0.f);  // a screen of the match had stopped time too
    FailAll();
    StartMonitor();
    ASSERT_TRUE(RunUntilResult(ConnectionResult::CannotReachWebsite));
    monitor->Surrender();
    // Surrender sets play speed rather than the 0 found before the pause, which would leave the
    // menu frozen.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(shop->closedPages, 1);
    // The scene change takes effect with the next frame.
    world.StepFrame();
    EXPECT_EQ(world.engine().Scenes().GetActiveScene()->name(), "MetaScene");

    const int before = RequestsTo(kHttps);
    world.StepSeconds(3.f);
    // Three seconds offline give about three cycles; two leaves room for where the first one
    // falls.
    EXPECT_GE(RequestsTo(kHttps), before + 2);
    EXPECT_FALSE(OverlayShown());  // offline in the menu: no overlay, no pause
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
}

// The restart tears down the other persistent objects and loads the opening scene, whose start-up
// arms the loop again: the survivor keeps the one loop it has.
TEST_F(ConnectionTest, TheRestartRestoresTimeAndLeavesOneProbeLoop) {
    // Stands in for start-up: it supplies a new cohort source, since the restart removes the old
    // one, then adds a second monitor and arms the live one again.
    openingScene = [] {
        GameObject* stub = GameObject::Create("M_AB");
        stub->AddComponent<CohortStub>();
        DontDestroyOnLoad(stub);
        GameObject* again = GameObject::Create("M_Connection");
        again->AddComponent<M_Connection>();
        if (M_Connection* live = M_Connection::I()) live->CheckConnectionAsyncLoop(1000);
    };
    // A persistent object with no other role; its absence later proves the teardown.
    Persistent("SceneTransition");
    Open("Game");
    FailAll();
    StartMonitor();
    ASSERT_TRUE(RunUntilResult(ConnectionResult::CannotReachWebsite));
    ASSERT_EQ(Time::timeScale(), 0.f);

    // Kept for comparison: the restart has to leave this same object as the live monitor, not the
    // one the opening scene creates.
    M_Connection* survivor = monitor;
    monitor->Do();
    world.StepFrame();
    EXPECT_EQ(GameObject::Find("SceneTransition"), nullptr);
    world.StepSeconds(0.3f);
    EXPECT_EQ(world.engine().Scenes().GetActiveScene()->name(), "Opening");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(M_Connection::I(), survivor);

    const int before = RequestsTo(kHttps);
    world.StepSeconds(10.f);
    const int cycles = RequestsTo(kHttps) - before;
    // Two loops would give about twenty requests in these ten seconds, a stalled one far fewer
    // than eight.
    EXPECT_GE(cycles, 8);
    EXPECT_LE(cycles, 10);  // one loop: about one offline cycle a second
}

}  // namespace
}  // namespace game::testing
