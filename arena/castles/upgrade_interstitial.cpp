/*
 * Forwards a request to the interstitial clock found among the live objects; without one, nothing
 * happens.
 */
#include "arena/castles/upgrade_interstitial.h"

#include "engine/core/objects.h"
#include "common/prelude.h"

namespace game {

void UpgradeInterstitial::Request() {
    if (auto* clock = FindObjectOfType<UpgradeInterstitial>()) clock->ShowFSIfUpgradeFsAvailable();
}

}  // namespace game
