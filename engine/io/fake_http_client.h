// A scripted HttpClient for tests: answers per URL, records every request.
//
// Each Poll answers the requests made before it started (one made inside a callback is answered
// by the next Poll), except those to a held URL, which wait until the URL is given an answer. A
// URL with no scripted answer gets a network error.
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
        std::size_t maxBodyBytes;
    };

    /// Every later GET of `url` gets `response`, also those still held.
    void SetResponse(std::string url, HttpResponse response);
    /// GETs of `url` stay unanswered (a server that never replies) until SetResponse.
    void Hold(std::string url);

    void Get(std::string url, HttpLimits limits, Callback done) override;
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
    std::vector<std::string> held_;
    std::vector<Request> requests_;
    std::vector<Pending> pending_;
};

}  // namespace engine
