/*
 * Makes the client and the source when first asked for, and polls the client from a frame hook
 * that lives as long as the service.
 */
#include "engine/io/network.h"

#include <utility>

#include "engine/io/curl_http_client.h"
#include "engine/io/interface_reachability.h"

namespace engine {

Network::Network(Engine& engine)
    : engine_(engine), hook_(engine.AddHook(FramePhase::Input, [this] {
          // Polling does not create a client; frames before the first use do nothing here.
          if (http_) http_->Poll();
      })) {}

Network::~Network() {
    // The hook captures `this`, so it must not outlive the object.
    engine_.RemoveHook(hook_);
}

Network& Network::Current() {
    return Engine::Instance().Service<Network>();
}

HttpClient& Network::Http() {
    if (!http_) http_ = std::make_unique<CurlHttpClient>();
    return *http_;
}

ReachabilitySource& Network::Reachability() {
    if (!reachability_) reachability_ = std::make_unique<InterfaceReachability>();
    return *reachability_;
}

void Network::SetHttpClient(std::unique_ptr<HttpClient> client) {
    // Null keeps the current client. A swap destroys the old one, so references from Http must not
    // be kept across it.
    if (client) http_ = std::move(client);
}

void Network::SetReachability(std::unique_ptr<ReachabilitySource> source) {
    if (source) reachability_ = std::move(source);
}

}  // namespace engine
