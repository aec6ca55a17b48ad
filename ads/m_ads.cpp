/*
 * Keeps a rewarded-availability flag that turns true after a wait in game time and goes false
 * again once an ad was watched.
 */
#include "ads/m_ads.h"

#include "engine/core/time.h"

namespace game {

M_Ads* M_Ads::I() {
    return II.OrFindByName("M_Ads");
}

void M_Ads::Awake() {
    SetAvailable(false);
}

void M_Ads::Start() {
    StartCoroutine(ReloadAfterDelay());
}

void M_Ads::SetAvailable(bool available) {
    IsRewardedAvaileable = available;
    // The event carries no value, so the flag is written first for handlers to read.
    OnRewardedAvaileableChanged.Invoke();
}

Routine M_Ads::ReloadAfterDelay() {
    co_await WaitForSeconds(static_cast<float>(RWreloadedTime));
    SetAvailable(true);
}

void M_Ads::Close() {
    OnRewardedReturn.Remove(this, &M_Ads::Rewarded_OnCallBack);
    if (RewardedAdsContainer) RewardedAdsContainer->SetActive(false);
    Time::SetTimeScale(1.1f);
}

void M_Ads::Rewarded_OnCallBack(bool isWatched) {
    // An unwatched ad leaves the flag alone and starts no new wait.
    if (isWatched) {
        SetAvailable(false);
        StartCoroutine(ReloadAfterDelay());
    }
    Close();
}

}  // namespace game
