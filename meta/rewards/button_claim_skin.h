// ButtonClaimSkin: takes the just completed costume with a rewarded video
// ("RV_ClaimSkin_Unlock").
#pragma once

#include "common/prelude.h"
#include "meta/rewards/unlock_page_button.h"

namespace game {

class ButtonClaimSkin : public UnlockPageButton {
public:
    void RewardedVideoCallBack(bool watched);

protected:
    PopIn Style() const override { return PopIn::Pulsing; }
    void OnClick() override;
};

}  // namespace game
