// HttpClient over libcurl's multi interface.
//
// TLS peer and host verification are always on; `caFile` only chooses which authorities are
// trusted (the system's when empty). Only http and https URLs are fetched; redirects are followed
// (at most 5) only to the scheme the request started with. A body larger than the request's
// `maxBodyBytes` ends the transfer as a network error. Destruction drops the transfers under way
// at once, even one whose name lookup hangs. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/io/http_client.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
public:
    /// `caFile`: a PEM bundle of the certificate authorities to trust instead of the system's.
    explicit CurlHttpClient(std::string caFile = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(std::string url, HttpLimits limits, Callback done) override;
    void Poll() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
