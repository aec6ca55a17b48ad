/*
 * Runs the curl client against small HTTP servers on the local machine and checks how each outcome
 * reaches the callback. A test scripts the raw answers, calls Fetch, and Fetch polls until the
 * response arrives. An HTTP error status such as 404 counts as a normal response; networkError is
 * kept for failed connections, timeouts, refused URLs or redirects, and oversized bodies.
 */
#include "engine/io/curl_http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine/io/local_http_server.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;
using Clock = std::chrono::steady_clock;

// Content-Length is computed from the body so the two agree. Each extra header must bring its own
// CRLF, because the blank line that ends the headers follows directly.
std::string Answer(const std::string& statusLine, const std::string& body,
                   const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Polls like a frame loop until the callback ran; fails the test after `limit`.
    HttpResponse Fetch(const std::string& url, HttpLimits limits = 5,
                       std::chrono::seconds limit = std::chrono::seconds(10)) {
        std::optional<HttpResponse> received;
        int calls = 0;
        client.Get(url, limits, [&](const HttpResponse& response) {
            received = response;
            ++calls;
        });
        // Get must return before any callback runs, so the count is still zero until the first
        // Poll.
        EXPECT_EQ(calls, 0) << "callbacks run only inside Poll";
        for (const auto deadline = Clock::now() + limit; !received && Clock::now() < deadline;) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Counting apart from the stored response catches both a callback that never ran and one
        // that ran twice.
        EXPECT_EQ(calls, 1);
        // On a timeout the caller gets a default response, so its checks go on instead of an
        // exception ending the test.
        return received.value_or(HttpResponse{});
    }

    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetsStatusAndBody) {
    const struct {
        std::string answer;
        long status;
        std::string body;
    } cases[] = {
        {Answer("200 OK", "{\"ok\":true}"), 200, "{\"ok\":true}"},
        {Answer("404 Not Found", "nothing here"), 404, "nothing here"},
        {Answer("200 OK", ""), 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        test::LocalHttpServer server({c.answer});
        const HttpResponse response = Fetch(server.Url("/data.json"));
        EXPECT_FALSE(response.networkError) << response.error;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error, "");
        // ASSERT stops the test here if nothing was recorded, since the next line indexes the
        // first request.
        ASSERT_THAT(server.Requests(), SizeIs(1));
        EXPECT_THAT(server.Requests()[0], StartsWith("GET /data.json HTTP/1.1\r\n"));
    }
}

TEST_F(CurlHttpClientTest, UnreachablePortIsANetworkError) {
    const HttpResponse response =
        Fetch("http://127.0.0.1:" + std::to_string(test::LocalHttpServer::UnusedPort()) + "/");
    EXPECT_TRUE(response.networkError);
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error, "");
}

TEST_F(CurlHttpClientTest, SilentServerTimesOut) {
    // An empty optional in place of an answer makes the server stay silent, so the client's own
    // 0.2 s timeout has to end the request.
    test::LocalHttpServer server({std::nullopt});
    const auto start = Clock::now();
    const HttpResponse response = Fetch(server.Url("/"), 0.2);
    EXPECT_TRUE(response.networkError);
    EXPECT_THAT(response.error, HasSubstr("timed out"));
    // Three seconds is well below the 10 s polling limit in Fetch, so passing shows that the
    // client gave up by itself.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

TEST_F(CurlHttpClientTest, FollowsRedirectsOnlyWithinTheScheme) {
    {
        // Answers are served in order: the first request gets the redirect, and the followed one
        // gets the final body.
        test::LocalHttpServer server(
            {Answer("302 Found", "", "Location: /final\r\n"), Answer("200 OK", "arrived")});
        const HttpResponse response = Fetch(server.Url("/start"));
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "arrived");
    }
    for (const char* scheme : {"https", "ftp", "file"}) {
        SCOPED_TRACE(scheme);
        // This server has no answers to give; it is there to count requests, and any request means
        // the redirect was followed.
        test::LocalHttpServer server({});
        const std::string location =
            std::string(scheme) + "://127.0.0.1:" + std::to_string(server.Port()) + "/elsewhere";
        test::LocalHttpServer redirecting(
            {Answer("302 Found", "", "Location: " + location + "\r\n")});
        const HttpResponse response = Fetch(redirecting.Url("/start"));
        EXPECT_TRUE(response.networkError);
        EXPECT_THAT(server.Requests(), SizeIs(0)) << "the redirect target was contacted";
    }
}

TEST_F(CurlHttpClientTest, RefusesNonHttpUrls) {
    const HttpResponse response = Fetch("file:///etc/hostname");
    EXPECT_TRUE(response.networkError);
    EXPECT_EQ(response.body, "");
}

TEST_F(CurlHttpClientTest, ABodyPastTheRequestsLimitIsANetworkError) {
    const std::string body(256 * 1024, 'x');
    // The limit is inclusive: for 262144 bytes, limits of 1024 and 262143 fail and 262144 passes.
    for (const std::size_t limit : {std::size_t{1024}, body.size() - 1, body.size()}) {
        SCOPED_TRACE(limit);
        test::LocalHttpServer server({Answer("200 OK", body)});
        const HttpResponse response = Fetch(server.Url("/"), HttpLimits(5, limit));
        EXPECT_EQ(response.networkError, limit < body.size());
        if (limit < body.size()) {
            EXPECT_THAT(response.error, HasSubstr("larger than " + std::to_string(limit)));
            // The part received before the limit was hit is not handed over, so a caller can't
            // mistake it for a whole body.
            EXPECT_EQ(response.body, "");
        } else {
            EXPECT_EQ(response.body, body);
        }
    }
}

}  // namespace
}  // namespace engine
