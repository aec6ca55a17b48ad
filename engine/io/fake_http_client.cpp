#include "engine/io/fake_http_client.h"

namespace engine {

void FakeHttpClient::SetResponse(std::string url, HttpResponse response) {
    responses_.insert_or_assign(std::move(url), std::move(response));
}

void FakeHttpClient::Get(std::string url, double timeoutSeconds, Callback done) {
    requests_.push_back({url, timeoutSeconds});
    pending_.push_back({std::move(url), std::move(done)});
}

void FakeHttpClient::Poll() {
    std::vector<Pending> due;
    due.swap(pending_);
    for (const Pending& request : due) Deliver(request.done, AnswerFor(request.url));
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
