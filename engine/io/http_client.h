// HTTP GET behind an interface the engine owns, so tests script answers instead of using a network.
//
// Requests never block: Get starts one and returns; the main thread calls Poll once per frame and
// every callback runs inside Poll, on that thread. An exception thrown by a callback is logged as
// an error and the remaining callbacks still run. Destroying a client drops its pending requests
// without calling their callbacks; a callback must neither destroy the client nor call its Poll.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    long status = 0;            ///< HTTP status code; 0 when no response arrived
    std::string body;           ///< the body as received, empty on a network error
    std::string error;          ///< a readable reason when networkError, else empty
    bool networkError = false;  ///< the transfer failed (no connection, timeout, TLS, ...)
};

/// What one request may cost. A transfer that runs past either limit ends as a network error.
struct HttpLimits {
    static constexpr std::size_t kDefaultMaxBodyBytes = 16 * 1024 * 1024;

    /// `timeoutSeconds` caps the whole transfer (0 or less: no cap); `maxBodyBytes` caps the
    /// body kept in memory.
    HttpLimits(double timeoutSeconds = 0, std::size_t maxBodyBytes = kDefaultMaxBodyBytes)
        : timeoutSeconds(timeoutSeconds), maxBodyBytes(maxBodyBytes) {}

    double timeoutSeconds;
    std::size_t maxBodyBytes;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// Starts a GET; `done` runs exactly once, inside a later Poll.
    virtual void Get(std::string url, HttpLimits limits, Callback done) = 0;
    /// Advances transfers and runs the callbacks of those that finished.
    virtual void Poll() = 0;

protected:
    /// Runs a callback inside the engine's guard.
    static void Deliver(const Callback& done, const HttpResponse& response);
};

}  // namespace engine
