// A ReachabilitySource tests set by hand; reachable over a local network until told otherwise.
#pragma once

#include "engine/io/reachability.h"

namespace engine {

class FakeReachability final : public ReachabilitySource {
public:
    NetworkReachability Current() override { return current_; }
    void Set(NetworkReachability value) { current_ = value; }

private:
    NetworkReachability current_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
