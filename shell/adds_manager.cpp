/*
 * Gives the cross-promotion callbacks handlers that just log, then reads two independent cohort
 * flags, so the banner can go with either interstitial pacing; nothing is re-evaluated after
 * Start.
 */
#include "shell/adds_manager.h"

#include "common/cohort_flags.h"
#include "engine/core/log.h"
#include "shell/kestrane.h"

namespace game {

void AddsManager::Start() {
    OnCrossPromoScucces = [](const std::string&) { Debug::Log("Cross Promo Success"); };
    OnCrossPromoFail = [](int) { Debug::Log("Cross Promo Fail !!!"); };
    if (CohortFlags::IsOn(AB::Banner)) Kestrane::ShowBanner(nullptr);
    if (CohortFlags::IsOn(AB::Update))
        Kestrane::SetInterstitialAdsDisplayConditions(15, 15, 3, -1);
    else
        Kestrane::SetInterstitialAdsDisplayConditions(30, 30, 3, -1);
}

}  // namespace game
