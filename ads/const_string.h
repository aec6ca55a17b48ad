// The four native ad placements.
#pragma once

#include <string_view>

namespace game {

struct ConstString {
    static constexpr std::string_view reviveTag = "revive";
    static constexpr std::string_view failTag = "fail";
    static constexpr std::string_view shopTag = "shop";
    static constexpr std::string_view championshipTag = "championship";
};

}  // namespace game
