// The monitor against real sites on 127.0.0.1, through libcurl: answers, refusals, a server that
// never answers, certificates that must not be trusted and a body past the probe's size limit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "ads/m_connection.h"
#include "engine/io/curl_http_client.h"
#include "engine/io/network.h"
#include "tests/ads/connection_fixture.h"
#include "tests/ads/loopback_sites.h"
#include "tests/engine/io/local_http_server.h"

namespace game::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Swaps the scripted network for a libcurl client that is given `authority` as its CA file. The
// keys and certificates are made anew for each test, so none are stored with the sources.
class ConnectionSitesTest : public ConnectionTest {
protected:
    ConnectionSitesTest()
        : authority(MakeIdentity("Stackfort Test CA", nullptr, "")),
          stranger(MakeIdentity("Unknown CA", nullptr, "")),
          trusted(MakeIdentity("127.0.0.1", &authority, "IP:127.0.0.1")),
          wrongHost(MakeIdentity("elsewhere.test", &authority, "DNS:elsewhere.test")),
          untrusted(MakeIdentity("127.0.0.1", &stranger, "IP:127.0.0.1")) {
        // The file has to exist before the client that is given its path sends a request.
        const std::filesystem::path caFile = world.dataDir() / "test-ca.pem";
        WritePem(authority.cert.get(), caFile);
        engine::Network::Current().SetHttpClient(
            std::make_unique<engine::CurlHttpClient>(caFile.string()));
    }

    /// Runs frames (sleeping a little, as a frame would) until the first cycle has ended.
    std::optional<ConnectionResult> FirstResult(std::vector<std::string> sites,
                                                double probeSeconds = 10.0) {
        // This arms the loop with a wait of about a second, so the limit and the marker set next
        // are in place before the first cycle.
        StartMonitor(std::move(sites));
        monitor->ProbeTimeoutSeconds = probeSeconds;
        // The reachable test network never gives this, so its change marks the first result.
        monitor->lastConnectionResult = ConnectionResult::NetorkCardDisabled;
        // Wall-clock time, because real sockets are in play; twice the default probe limit of 10
        // s.
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < deadline) {
            world.StepFrame();
            if (monitor->lastConnectionResult != ConnectionResult::NetorkCardDisabled)
                return monitor->lastConnectionResult;
            // Gives the server threads time to answer between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Matches no expected result, so a monitor that never settles fails the test rather than
        // hanging it.
        return std::nullopt;
    }

    static std::string Refused() {
        return "http://127.0.0.1:" + std::to_string(engine::test::LocalHttpServer::UnusedPort()) +
               "/";
    }
    static std::string RefusedTls() {
        return "https://127.0.0.1:" + std::to_string(engine::test::LocalHttpServer::UnusedPort()) +
               "/";
    }

    // Members are built in the order declared here, so both authorities must stay above the
    // certificates they sign.
    Identity authority;
    Identity stranger;
    Identity trusted;
    // Signed by the accepted authority but for another name, so only the host check can reject it.
    Identity wrongHost;
    // Has the right address but the wrong signer, so only the check of the authority can reject
    // it.
    Identity untrusted;
};

TEST_F(ConnectionSitesTest, AnsweringSitesOverHttpsAndHttpAreWorking) {
    LoopbackSite https(204, "", &trusted);
    LoopbackSite http(200, "success\n");
    EXPECT_EQ(FirstResult({https.Url(), http.Url()}), ConnectionResult::Working);
}

// Pairs the site under test with one that refuses, so the result rests on that site alone. The row
// where both refuse is the baseline.
TEST_F(ConnectionSitesTest, EachSiteAloneDecides) {
    LoopbackSite https(200, "ok", &trusted);
    LoopbackSite http(200, "ok");
    LoopbackSite failing(500, "down");
    LoopbackSite badCert(200, "ok", &untrusted);
    LoopbackSite otherName(200, "ok", &wrongHost);
    // 1 MiB, sixteen times the 64 KiB that a probe may allow at most.
    LoopbackSite huge(200, std::string(1024 * 1024, 'x'));
    struct Case {
        const char* name;
        std::string https;
        std::string http;
        ConnectionResult expected;
    };
    const Case cases[] = {
        {"https answers, http refused", https.Url(), Refused(), ConnectionResult::Working},
        {"https refused, http answers", RefusedTls(), http.Url(), ConnectionResult::Working},
        {"both refuse", RefusedTls(), Refused(), ConnectionResult::CannotReachWebsite},
        {"server error", RefusedTls(), failing.Url(), ConnectionResult::CannotReachWebsite},
        {"untrusted authority", badCert.Url(), Refused(), ConnectionResult::CannotReachWebsite},
        {"certificate for another host", otherName.Url(), Refused(),
         ConnectionResult::CannotReachWebsite},
        {"body past the size limit", RefusedTls(), huge.Url(),
         ConnectionResult::CannotReachWebsite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null only in the first case. A second monitor does not replace a live one, so the old
        // one must be gone before the next starts.
        if (monitor != nullptr) {  // each case has a fresh monitor
            Destroy(monitor->gameObject());
            world.StepFrame();
        }
        EXPECT_EQ(FirstResult({c.https, c.http}), c.expected);
    }
}

// The TLS site refuses, so the result hangs on the silent one and can only come from the 0.5 s
// limit.
TEST_F(ConnectionSitesTest, ASiteThatNeverAnswersFailsAtTheProbeLimit) {
    engine::test::LocalHttpServer silent({std::nullopt});
    const auto start = Clock::now();
    EXPECT_EQ(FirstResult({RefusedTls(), silent.Url("/")}, 0.5),
              ConnectionResult::CannotReachWebsite);
    const auto took = Clock::now() - start;
    // The lower bound, a little under 0.5 s, shows that the probe did wait; the upper one lies
    // below the default of 10 s, so the shorter limit was in force.
    EXPECT_GE(took, std::chrono::milliseconds(400));
    EXPECT_LT(took, std::chrono::seconds(5));
}

}  // namespace
}  // namespace game::testing
