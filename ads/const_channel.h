// Store channels the ad SDK's set-up may report; the core compares the channel with `oppo`.
#pragma once

#include <string_view>

namespace game {

struct ConstChannel {
    static constexpr std::string_view huawei = "huawei";
    static constexpr std::string_view oppo = "oppo";
};

}  // namespace game
