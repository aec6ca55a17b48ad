/*
 * A click raises the static `M_Ads::OnRewardedReturn` with true, the watched result.
 */
#include "shell/button_rewarded_watched.h"

#include "ads/m_ads.h"

namespace game {

void Button_RewardedWatched::CurrentButtonOnClick() {
    M_Ads::OnRewardedReturn.Invoke(true);
}

}  // namespace game
