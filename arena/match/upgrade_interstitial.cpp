/*
 * Searches the scene for the clock on each call, so no reference is kept.
 */
#include "arena/match/upgrade_interstitial.h"

#include "common/prelude.h"
#include "engine/core/objects.h"

namespace game {

void UpgradeInterstitial::Request() {
    if (auto* clock = FindObjectOfType<UpgradeInterstitial>()) clock->ShowFSIfUpgradeFsAvailable();
}

}  // namespace game
