/*
 * Fetches the system's interface list, stops at the first usable entry and frees the list; a
 * failed listing counts as not reachable.
 */
#include "engine/io/interface_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {
namespace {

// The list has an entry per address, so an interface can fail on its link-level entry and pass on
// its IPv4 one.
bool IsUsable(const ifaddrs& entry) {
    constexpr unsigned kNeeded = IFF_UP | IFF_RUNNING;
    if ((entry.ifa_flags & kNeeded) != kNeeded || (entry.ifa_flags & IFF_LOOPBACK) != 0)
        return false;
    // An interface without an address has a null pointer here.
    if (entry.ifa_addr == nullptr) return false;
    const auto family = entry.ifa_addr->sa_family;
    return family == AF_INET || family == AF_INET6;
}

}  // namespace

NetworkReachability InterfaceReachability::Current() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    const NetworkReachability result = Classify(interfaces);
    freeifaddrs(interfaces);
    return result;
}

NetworkReachability InterfaceReachability::Classify(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next)
        if (IsUsable(*entry)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    return NetworkReachability::NotReachable;
}

}  // namespace engine
