/*
 * Runs one response callback so that nothing it throws reaches the caller. An empty callback is
 * skipped, since calling it would itself throw.
 */
#include "engine/io/http_client.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

void HttpClient::Deliver(const Callback& done, const HttpResponse& response) {
    try {
        if (done) done(response);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("HttpClient: a response callback threw: {}", error.what()));
    } catch (...) {
        Debug::LogError("HttpClient: a response callback threw a non-standard exception");
    }
}

}  // namespace engine
