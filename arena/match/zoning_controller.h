// ZoningController: the HUD's zone bar. Six levels make a zone; eleven zones make a round.
// A saved level below 1 reads as 1.
#pragma once

#include "common/prelude.h"

namespace game {

class ZoningController {
public:
    static constexpr int kLevelsPerZone = 6;
    static constexpr int kZoneCount = 11;

    /// The zone counted from 0: ((level − 1) div 6) mod 11.
    static int ZoneIndex(int savedLevel);
    /// The environment's zone number 1 to 11: ((level − 1) div 6 + 1) mod 11, 0 read as 11.
    static int ZoneNumber(int savedLevel);
};

}  // namespace game
