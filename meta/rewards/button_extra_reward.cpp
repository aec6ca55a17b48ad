/*
 * Offers one random shop item per enabling and gives it at most once, since granting clears the
 * pick.
 */
#include "meta/rewards/button_extra_reward.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "meta/rewards/reward_candidates.h"
#include "meta/shop/shop_item_button.h"

namespace game {

void ButtonExtraReward::OnEnable() {
    buttons = RewardCandidates::Collect();
    if (buttons.empty()) {
        item = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    // The upper bound is exclusive: three candidates give 0, 1 or 2. An empty list has no valid
    // index, so it must return before this draw.
    const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(buttons.size())));
    Initialize(*buttons[pick]);
}

void ButtonExtraReward::Initialize(ShopItemButton& picked) {
    item = &picked;
    if (image && picked.IconImage) image->sprite = picked.IconImage->sprite;
}

void ButtonExtraReward::GivePrice() {
    if (!item) return;
    RewardCandidates::Grant(*item);
    item = nullptr;
}

}  // namespace game
