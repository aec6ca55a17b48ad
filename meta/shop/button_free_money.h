// ButtonFreeMoney: grants `RewardMoney` coins for a watched rewarded video ("RW_FreeMoney").
// Clickable exactly while a video is available; a click makes it unclickable until the next
// availability change or the video's answer.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class ButtonFreeMoney : public MonoBehaviour {
public:
    Ref<Button> CurrentButton;
    int RewardMoney = 250;
    Ref<Text> RewardMoneyText;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void Click();
    void RewardedVideoCallBack(bool _watch);
    void RewardedAvaileableChanged() { Refresh(); }
};

}  // namespace game
