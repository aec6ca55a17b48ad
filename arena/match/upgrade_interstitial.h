// UpgradeInterstitial: the match clock's mid-match interstitial check, asked for by the hero's
// castle upgrades and captures. The clock implements it; a match without a clock asks nothing.
#pragma once

namespace game {

class UpgradeInterstitial {
public:
    virtual ~UpgradeInterstitial() = default;
    virtual void ShowFSIfUpgradeFsAvailable() = 0;

    /// Asks the scene's clock, if there is one.
    static void Request();
};

}  // namespace game
