/*
 * Checks for a video before anything else, so a false return means neither callback has run and
 * the caller has nothing to undo.
 */
#include "meta/rewards/rewarded_click.h"

#include "shell/kestrane.h"
#include "shell/m_events.h"

namespace game {

bool RewardedClick(const std::string& placement, const std::function<void()>& before,
                   std::function<void(bool)> onComplete) {
    if (!Kestrane::IsRewardedVideoAvailable()) return false;
    if (before) before();
    Kestrane::ShowRewardedVideo(std::move(onComplete), placement);
    if (M_Events* events = M_Events::I()) events->RewardedVideoShow(placement);
    return true;
}

}  // namespace game
