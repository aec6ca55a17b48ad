/*
 * Lists the buttons of one live shop page that have a wanted status, and grants one through its
 * button. The Collect without arguments only picks the page at random and leaves the filtering to
 * the other overload.
 */
#include "meta/rewards/reward_candidates.h"

#include "engine/core/random.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/shop_item_button.h"

namespace game {

std::vector<Ref<ShopItemButton>> RewardCandidates::Collect() {
    return Collect(Random::Range(0, 1000) % 2 == 1);
}

std::vector<Ref<ShopItemButton>> RewardCandidates::Collect(bool bricks) {
    std::vector<Ref<ShopItemButton>> candidates;
    M_Shop* shop = M_Shop::I();
    const size_t index = bricks ? kBrickPage : kHatPage;
    // A missing shop or page yields an empty list, which callers must expect before picking from
    // it.
    if (shop == nullptr || shop->CurrentSCPages.size() <= index || !shop->CurrentSCPages[index])
        return candidates;
    const ButtonStatus wanted = bricks ? ButtonStatus::ReadyForRV : ButtonStatus::Locked;
    for (const Ref<ShopItemButton>& button : shop->CurrentSCPages[index]->ShopItemButtons)
        if (button && button->CurrentButtonStatus == wanted && !button->IsSold())
            candidates.push_back(button);
    return candidates;
}

void RewardCandidates::Grant(ShopItemButton& item) {
    item.Grant();
    item.RefreshUI();
}

}  // namespace game
