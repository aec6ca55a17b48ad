#include "arena/match/zoning_controller.h"

#include <algorithm>

namespace game {
namespace {

int ZonesPassed(int savedLevel) {
    return (std::max(savedLevel, 1) - 1) / ZoningController::kLevelsPerZone;
}

}  // namespace

int ZoningController::ZoneIndex(int savedLevel) {
    return ZonesPassed(savedLevel) % kZoneCount;
}

int ZoningController::ZoneNumber(int savedLevel) {
    const int zone = (ZonesPassed(savedLevel) + 1) % kZoneCount;
    return zone == 0 ? kZoneCount : zone;
}

}  // namespace game
