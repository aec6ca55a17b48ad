// ButtonClaim: multiplies the level's coins by the band under the swinging bar, paid for with a
// rewarded video ("RV_Claim"). Without a video ready a click only plays its sound. Under the
// `ExtraRewards` flag it shows the bonus item widget and grants its item with the watched video.
#pragma once

#include "common/prelude.h"
#include "engine/core/ref.h"
#include "meta/rewards/unlock_page_button.h"

namespace game {

class ButtonExtraReward;

class ButtonClaim : public UnlockPageButton {
public:
    Ref<ButtonExtraReward> Extra;

    void OnEnable() override;
    void RewardedVideoCallBack(bool watched);

protected:
    PopIn Style() const override { return PopIn::Pulsing; }
    void OnClick() override;
    /// Which variant of the page this button claims on.
    virtual void StopOnPage(UnlockSystem& page) const;
    virtual void PayOnPage(UnlockSystem& page) const;
};

/// The same claim on the page's full variant.
class ButtonClaimFull : public ButtonClaim {
protected:
    void StopOnPage(UnlockSystem& page) const override;
    void PayOnPage(UnlockSystem& page) const override;
};

}  // namespace game
