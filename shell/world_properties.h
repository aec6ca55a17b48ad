// WorldProperties: the rewards, fog and sky of each world, by world index.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "common/prelude.h"

namespace game {

class WorldProperties {
public:
    struct SceneData {
        int DollarReward = 0;
        int XPReward = 0;
        bool isFogEnabled = false;
        int fogStart = 0;
        int fogEnd = 0;
        std::string skyBoxName;
        /// Red, green, blue, alpha.
        std::uint8_t Color[4] = {0, 0, 0, 0};
    };

    /// The six worlds, indexed 0 to 5.
    static const std::map<int, SceneData>& WorldSettings();
};

}  // namespace game
