// Whether the network can be reached, and how; behind an interface so tests set it.
#pragma once

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class ReachabilitySource {
public:
    virtual ~ReachabilitySource() = default;
    virtual NetworkReachability Current() = 0;
};

}  // namespace engine
