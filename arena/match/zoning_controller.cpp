/*
 * Turns the saved level into a zone bar by integer arithmetic on the number of levels before it.
 * `Awake` gates the bar on a cohort flag, and `SpawnZone` reads the level once and derives both
 * the filled segments and the picture from it. The static helpers keep no state, so they can be
 * called without a controller.
 */
#include "arena/match/zoning_controller.h"

#include <algorithm>

#include "arena/match/zoning_scriptable_object.h"
#include "common/cohort_flags.h"
#include "engine/assets/resources.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

int ZonesPassed(int savedLevel) {
    return (std::max(savedLevel, 1) - 1) / ZoningController::kLevelsPerZone;
}

int SavedLevel() {
    UserDataManager* data = UserDataManager::Singleton();
    return data != nullptr ? data->UserData.Progress.Level : 1;
}

}  // namespace

int ZoningController::ZoneIndex(int savedLevel) {
    return ZonesPassed(savedLevel) % kZoneCount;
}

// Levels 61 to 66 give (10 + 1) mod 11 = 0, which is shown as zone 11; level 67 starts the round
// again at 1.
int ZoningController::ZoneNumber(int savedLevel) {
    const int zone = NextZonePicture(savedLevel);
    return zone == 0 ? kZoneCount : zone;
}

int ZoningController::NextZonePicture(int savedLevel) {
    return (ZonesPassed(savedLevel) + 1) % kZoneCount;
}

int ZoningController::PlaceInZone(int savedLevel) {
    return (std::max(savedLevel, 1) - 1) % kLevelsPerZone + 1;
}

void ZoningController::Awake() {
    if (!CohortFlags::IsOn(AB::ZoningAndRewards)) {
        gameObject()->SetActive(false);
        return;
    }
    SpawnZone();
    if (CastleUpgradeBar) CastleUpgradeBar->SetActive(false);
}

void ZoningController::SpawnZone() {
    const int level = SavedLevel();
    // Level 8 is place 2, so two segments light up; the cap keeps the loop inside a shorter
    // `Parts` list.
    const int filled = std::min(PlaceInZone(level), static_cast<int>(Parts.size()));
    for (int i = 0; i < filled; ++i) {
        if (!Parts[i]) continue;
        Parts[i]->gameObject()->SetActive(true);
        if (i > 0) Parts[i]->color = kFilledColor;
    }
    const auto* zones =
        engine::Resources::Load<ZoningScriptableObject>("ScriptableObjects/ZoningScriptableObject");
    const int picture = NextZonePicture(level);
    // A zone table with too few rows leaves the image as the scene set it.
    if (ZoneImage && zones != nullptr && picture < static_cast<int>(zones->ZoneTempletes.size()))
        ZoneImage->sprite = zones->ZoneTempletes[picture].sprite;
}

}  // namespace game
