// ButtonExtraReward: a bonus shop item shown on the claim buttons and granted with their watched
// video. Each time it is enabled it picks one of the reward candidates; with none it clears its
// item and hides itself, so it never shows an item it can no longer pay.
#pragma once

#include <vector>

#include "common/i_bonus_item.h"
#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class ShopItemButton;

class ButtonExtraReward : public MonoBehaviour, public IBonusItem {
public:
    std::vector<Ref<ShopItemButton>> buttons;
    Ref<Image> image;
    Ref<ShopItemButton> item;

    void OnEnable() override;
    void Initialize(ShopItemButton& picked);
    /// Grants the picked item once; nothing without one.
    void GivePrice() override;
    void ShowBonus(bool shown) override { gameObject()->SetActive(shown); }
};

}  // namespace game
