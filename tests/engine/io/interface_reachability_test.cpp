/*
 * Checks how a list of network interfaces is judged as reachable or not, without touching the
 * machine's real interfaces. Each case describes its interfaces as flags and an address family,
 * InterfaceList links them the way getifaddrs would, and Classify reads the list from its head.
 */
#include "engine/io/interface_reachability.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <vector>

namespace engine {
namespace {

struct Interface {
    unsigned flags;
    int family;  // AF_UNSPEC: no address
};

// Builds a getifaddrs-shaped list over storage the test owns.
class InterfaceList {
public:
    // Both vectors get their full size first and never grow, so the pointers set in the loop stay
    // valid.
    explicit InterfaceList(const std::vector<Interface>& interfaces)
        : entries_(interfaces.size()), addresses_(interfaces.size()) {
        for (std::size_t i = 0; i < interfaces.size(); ++i) {
            addresses_[i].sa_family = static_cast<sa_family_t>(interfaces[i].family);
            entries_[i].ifa_flags = interfaces[i].flags;
            // getifaddrs may report an interface with a null address, and AF_UNSPEC stands for
            // that case here.
            entries_[i].ifa_addr = interfaces[i].family == AF_UNSPEC ? nullptr : &addresses_[i];
            entries_[i].ifa_next = i + 1 < interfaces.size() ? &entries_[i + 1] : nullptr;
        }
    }
    // An empty list is a null head, as no entry exists to point at.
    const ifaddrs* Head() const { return entries_.empty() ? nullptr : &entries_[0]; }

private:
    std::vector<ifaddrs> entries_;
    std::vector<sockaddr> addresses_;
};

// Both flags are needed; the cases with just one of them expect NotReachable.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
constexpr auto kLan = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr auto kNone = NetworkReachability::NotReachable;

TEST(InterfaceReachabilityTest, NeedsANonLoopbackInterfaceUpRunningWithAnIpAddress) {
    // Each failing case lacks one requirement, and the last shows that a single good interface is
    // enough, wherever it stands in the list.
    const struct {
        const char* name;
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    } cases[] = {
        {"no interfaces", {}, kNone},
        {"loopback only", {{kUp | IFF_LOOPBACK, AF_INET}, {kUp | IFF_LOOPBACK, AF_INET6}}, kNone},
        {"ipv4", {{kUp | IFF_LOOPBACK, AF_INET}, {kUp, AF_INET}}, kLan},
        {"ipv6", {{kUp, AF_INET6}}, kLan},
        {"down", {{IFF_RUNNING, AF_INET}}, kNone},
        {"up but not running", {{IFF_UP, AF_INET}}, kNone},
        {"link layer only", {{kUp, AF_PACKET}}, kNone},
        {"no address", {{kUp, AF_UNSPEC}}, kNone},
        {"one good among bad", {{IFF_UP, AF_INET}, {kUp, AF_PACKET}, {kUp, AF_INET}}, kLan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list owns what Head() points to, so it has to outlive the call to Classify.
        const InterfaceList list(c.interfaces);
        EXPECT_EQ(InterfaceReachability::Classify(list.Head()), c.expected);
    }
}

}  // namespace
}  // namespace engine
