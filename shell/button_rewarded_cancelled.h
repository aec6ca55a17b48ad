// Button_RewardedCancelled: the stand-in rewarded panel's "cancelled" answer.
#pragma once

#include "shell/button_behaviour.h"

namespace game {

class Button_RewardedCancelled : public ButtonBehaviour {
public:
    void CurrentButtonOnClick() override;
};

}  // namespace game
