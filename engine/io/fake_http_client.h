// A scripted HttpClient for tests: answers per URL, records every request.
//
// Each Poll answers the requests made before it started (one made inside a callback is answered
// by the next Poll). A URL with no scripted answer gets a network error.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/io/http_client.h"

namespace engine {

class FakeHttpClient final : public HttpClient {
public:
    struct Request {
        std::string url;
        double timeoutSeconds;
    };

    /// Every later GET of `url` gets `response`.
    void SetResponse(std::string url, HttpResponse response);

    void Get(std::string url, double timeoutSeconds, Callback done) override;
    void Poll() override;

    /// Every GET so far, in order.
    const std::vector<Request>& Requests() const { return requests_; }
    /// GETs not yet answered.
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        std::string url;
        Callback done;
    };

    HttpResponse AnswerFor(const std::string& url) const;

    std::map<std::string, HttpResponse> responses_;
    std::vector<Request> requests_;
    std::vector<Pending> pending_;
};

}  // namespace engine
