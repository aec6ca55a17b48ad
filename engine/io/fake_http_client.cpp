/*
 * Queues each Get and answers it at a later Poll from a table of scripted responses, recording
 * every request with its limits. Held URLs stay queued across polls until SetResponse gives them
 * an answer.
 */
#include "engine/io/fake_http_client.h"

#include <algorithm>

namespace engine {

void FakeHttpClient::SetResponse(std::string url, HttpResponse response) {
    // Removes every entry for the URL, so one call ends repeated holds.
    std::erase(held_, url);
    responses_.insert_or_assign(std::move(url), std::move(response));
}

void FakeHttpClient::Hold(std::string url) {
    held_.push_back(std::move(url));
}

void FakeHttpClient::Get(std::string url, HttpLimits limits, Callback done) {
    // Copies url before the next line moves it away.
    requests_.push_back({url, limits.timeoutSeconds, limits.maxBodyBytes});
    pending_.push_back({std::move(url), std::move(done)});
}

void FakeHttpClient::Poll() {
    std::vector<Pending> due;
    // Requests started by a callback land in the emptied pending_ and wait for the next Poll.
    due.swap(pending_);
    for (Pending& request : due) {
        if (std::find(held_.begin(), held_.end(), request.url) != held_.end())
            pending_.push_back(std::move(request));
        else
            Deliver(request.done, AnswerFor(request.url));
    }
}

HttpResponse FakeHttpClient::AnswerFor(const std::string& url) const {
    const auto it = responses_.find(url);
    if (it != responses_.end()) return it->second;
    HttpResponse failure;
    failure.networkError = true;
    failure.error = "FakeHttpClient: no scripted answer for " + url;
    return failure;
}

}  // namespace engine
