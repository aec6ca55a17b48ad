// AddsManager: applies the ad settings once when its scene starts: the banner for the `Banner`
// cohort and the interstitial pacing (15/15/3/-1 under `Update`, else 30/30/3/-1).
#pragma once

#include <functional>
#include <string>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class AddsManager : public MonoBehaviour {
public:
    /// Cross-promotion answers; nothing raises them.
    std::function<void(const std::string&)> OnCrossPromoScucces;
    std::function<void(int)> OnCrossPromoFail;

    void Start() override;
};

}  // namespace game
