// RewardedClick: the rewarded-video call the level-end buttons share: with a video ready it runs
// `before`, shows the video at `placement`, reports the show and hands the watched flag to
// `onComplete`; without one it does nothing and says so.
#pragma once

#include <functional>
#include <string>

#include "common/prelude.h"

namespace game {

bool RewardedClick(const std::string& placement, const std::function<void()>& before,
                   std::function<void(bool)> onComplete);

}  // namespace game
