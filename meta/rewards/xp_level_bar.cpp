/*
 * Turns the saved XP total into a level and a fill fraction by walking the doubling spans, then
 * writes each to its widget if one is assigned.
 */
#include "meta/rewards/xp_level_bar.h"

#include <cstdint>
#include <string>

#include "shell/user_data_manager.h"

namespace game {

XPLevelBar::Standing XPLevelBar::StandingFor(int xp) {
    const int64_t points = xp < 0 ? 0 : xp;
    if (points < 100) return {0, static_cast<float>(points) / 100.f};
    int64_t low = 100;
    for (int level = 1; level <= kMaxLevel; ++level, low *= 2) {
        const int64_t high = low * 2;
        // 250 points fail level 1 (100 to 200) and land in level 2 (200 to 400), so the fill is 50
        // / 200 = 0.25.
        if (points < high)
            return {level, static_cast<float>(points - low) / static_cast<float>(high - low)};
    }
    return {kMaxLevel, 1.f};
}

void XPLevelBar::Start() {
    const UserDataManager* data = UserDataManager::Singleton();
    const Standing standing = StandingFor(data != nullptr ? data->UserData.Progress.XP : 0);
    if (LvlText) LvlText->SetText(std::to_string(standing.level));
    if (Bar) Bar->SetFillAmount(standing.fill);
}

}  // namespace game
