// The HTTP client against a name lookup that never answers. This program's getaddrinfo stands in
// for the C library's (the executable's symbol comes first), so no DNS server is needed and
// nothing leaves the machine.
#include <gtest/gtest.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/io/curl_http_client.h"

namespace {

std::atomic<bool> lookupStarted{false};

}  // namespace

// Stuck far longer than the test may take; the lookup "answers" with nothing at the end.
extern "C" int getaddrinfo(const char*, const char*, const struct addrinfo*, struct addrinfo**) {
    lookupStarted = true;
    std::this_thread::sleep_for(std::chrono::seconds(10));
    return EAI_AGAIN;
}

namespace engine {
namespace {

TEST(StalledDnsTest, DroppingTheClientDoesNotWaitForTheLookup) {
    auto client = std::make_unique<CurlHttpClient>();
    bool answered = false;
    client->Get("http://never-answers.test/", HttpLimits(30),
                [&answered](const HttpResponse&) { answered = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!lookupStarted && std::chrono::steady_clock::now() < deadline) {
        client->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(lookupStarted);
    const auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace engine
