// RewardCandidates: the shop items a bonus or a reward card may grant: on an odd draw of 0..999
// the brick skins ready for a video, on an even one the locked hats, in page order. Items already
// granted are never candidates, so a later reward never pays nothing.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/ref.h"

namespace game {

class ShopItemButton;

class RewardCandidates {
public:
    static constexpr int kHatPage = 0;
    static constexpr int kBrickPage = 2;

    static std::vector<Ref<ShopItemButton>> Collect();
    /// The brick skins ready for a video (`bricks`) or the locked hats, not yet granted.
    static std::vector<Ref<ShopItemButton>> Collect(bool bricks);
    /// Owned as if twenty videos had been watched for it, not equipped; the button is refreshed.
    static void Grant(ShopItemButton& item);
};

}  // namespace game
