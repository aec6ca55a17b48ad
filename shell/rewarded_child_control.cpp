/*
 * Reads availability once per enable and gives two optional objects opposite active states.
 */
#include "shell/rewarded_child_control.h"

#include "shell/kestrane.h"

namespace game {

void RewardedChildControl::OnEnable() {
    const bool available = Kestrane::IsRewardedVideoAvailable();
    if (RewardedLoaded) RewardedLoaded->SetActive(available);
    if (RewardedNotLoaded) RewardedNotLoaded->SetActive(!available);
}

}  // namespace game
