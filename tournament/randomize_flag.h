// RandomizeFlag: a random flag of a pool.
#pragma once

#include <string>

#include "common/prelude.h"
#include "tournament/flag_pool.h"

namespace game {

class RandomizeFlag {
public:
    /// No sprite (the empty name) for a missing or empty pool.
    static std::string GetRandomFlagSprite(const FlagPool* pool);
};

}  // namespace game
