/*
 * Checks the in-memory HTTP client that other tests can script instead of using a network. Get
 * queues a request and Poll answers it, so no callback runs until Poll is called. The tests also
 * cover callbacks that throw and callbacks that make further requests.
 */
#include "engine/io/fake_http_client.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(FakeHttpClientTest, AnswersScriptedUrlsInsidePollAndRecordsRequests) {
    FakeHttpClient client;
    client.SetResponse("https://example.test/a", {200, "body", "", false});
    std::vector<HttpResponse> received;
    const auto record = [&](const HttpResponse& response) { received.push_back(response); };

    client.Get("https://example.test/a", 3, record);
    // A URL without a scripted response still gets an answer, as a network error, so its caller
    // isn't left waiting.
    client.Get("https://example.test/unscripted", 4, record);
    EXPECT_TRUE(received.empty());
    client.Poll();

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].status, 200);
    EXPECT_EQ(received[0].body, "body");
    EXPECT_TRUE(received[1].networkError);
    ASSERT_EQ(client.Requests().size(), 2u);
    EXPECT_EQ(client.Requests()[1].url, "https://example.test/unscripted");
    EXPECT_EQ(client.Requests()[1].timeoutSeconds, 4);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(FakeHttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    FakeHttpClient client;
    LogCapture log;
    bool secondRan = false;
    // The exception must not escape Poll, or the second request's callback would be skipped.
    client.Get("u", 1, [](const HttpResponse&) { throw std::runtime_error("boom"); });
    client.Get("u", 1, [&](const HttpResponse&) { secondRan = true; });
    client.Poll();
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.ContainsError("boom"));
}

TEST(FakeHttpClientTest, RequestMadeInACallbackIsAnsweredNextPoll) {
    FakeHttpClient client;
    int answers = 0;
    client.Get("first", 1, [&](const HttpResponse&) {
        ++answers;
        client.Get("second", 1, [&](const HttpResponse&) { ++answers; });
    });
    client.Poll();
    // A request added during Poll waits for the next one, so a callback that keeps asking can't
    // trap a single Poll in a loop.
    EXPECT_EQ(answers, 1);
    client.Poll();
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace engine
