// Network: the running engine's HTTP client and reachability source.
//
// The client is polled once a frame (Input phase), so every answer arrives on the main thread.
// Unless set first, the client is a CurlHttpClient trusting the system's certificate authorities
// and the source an InterfaceReachability, each made on first use. Swapping
// the client drops its pending requests without calling back. Main thread only.
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/io/http_client.h"
#include "engine/io/reachability.h"

namespace engine {

class Network final : public EngineService {
public:
    explicit Network(Engine& engine);
    ~Network() override;
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    /// The running engine's service (made on first use).
    static Network& Current();

    HttpClient& Http();
    ReachabilitySource& Reachability();
    void SetHttpClient(std::unique_ptr<HttpClient> client);
    void SetReachability(std::unique_ptr<ReachabilitySource> source);

private:
    Engine& engine_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<ReachabilitySource> reachability_;
    int hook_ = 0;
};

}  // namespace engine
