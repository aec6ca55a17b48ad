// FlagPool: the flag sprites (by name) the made-up leaderboard rows draw from (a settings asset).
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"

namespace game {

struct FlagPool {
    std::vector<std::string> flags;
};

}  // namespace game
