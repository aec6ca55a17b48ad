// Button_RewardedWatched: the stand-in rewarded panel's "watched" answer.
#pragma once

#include "shell/button_behaviour.h"

namespace game {

class Button_RewardedWatched : public ButtonBehaviour {
public:
    void CurrentButtonOnClick() override;
};

}  // namespace game
