// EndCardItem: one reward card: what it holds (coins or a shop item), its face and caption, the
// button that picks it and the button that takes it with a video after the pick. A card pays
// exactly once, whatever the clicks and callbacks.
#pragma once

#include "common/prelude.h"
#include "common/reward_type.h"
#include "engine/anim/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/button_base.h"

namespace game {

class EndCardItemSelection;
class ShopItemButton;

class EndCardItem : public MonoBehaviour {
public:
    static constexpr const char* kRewardedPlacement = "RW_EndCardReward";
    static constexpr const char* kInterstitialPlacement = "FS_EndCardReward";

    game::RewardType RewardType = game::RewardType::GemSmall;
    Ref<ShopItemButton> item;
    Ref<Image> image;
    Ref<Text> tmp;
    Ref<ButtonBase> CardButton;
    Ref<ButtonBase> FreeButton;
    Ref<engine::Animator> Animator;
    Ref<game::EndCardItemSelection> EndCardItemSelection;
    bool isSelected = false;

    /// The coins a card of `type` pays.
    static int Coins(game::RewardType type) { return 100 * static_cast<int>(type) + 100; }

    void Start() override;
    void OnCardClick();
    void OnFreeClick();
    Routine GivePrice();
    bool Paid() const { return paid_; }

private:
    void StartPay();
    bool paid_ = false;
};

}  // namespace game
