// Reachability from the machine's network interfaces: any non-loopback interface that is up and
// running with an IPv4 or IPv6 address counts as a local area network. A desktop cannot tell a
// carrier data link apart, so ReachableViaCarrierDataNetwork is never reported.
// Each Current() lists the interfaces (a system call and an allocation): call it when needed,
// not every frame.
#pragma once

#include "engine/io/reachability.h"

struct ifaddrs;

namespace engine {

class InterfaceReachability final : public ReachabilitySource {
public:
    NetworkReachability Current() override;

    /// The rule above applied to a getifaddrs list (nullptr for none).
    static NetworkReachability Classify(const ifaddrs* interfaces);
};

}  // namespace engine
