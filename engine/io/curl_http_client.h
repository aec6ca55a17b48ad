// HttpClient over libcurl's multi interface.
//
// TLS peer and host verification are always on. Only http and https URLs are fetched; redirects
// are followed (at most 5) only to the scheme the request started with. A body larger than
// kMaxBodyBytes ends the transfer as a network error. Main thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/io/http_client.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(std::string url, double timeoutSeconds, Callback done) override;
    void Poll() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
