/*
 * A click raises the static `M_Ads::OnRewardedReturn` with false, the not-watched result.
 */
#include "shell/button_rewarded_cancelled.h"

#include "ads/m_ads.h"

namespace game {

void Button_RewardedCancelled::CurrentButtonOnClick() {
    M_Ads::OnRewardedReturn.Invoke(false);
}

}  // namespace game
