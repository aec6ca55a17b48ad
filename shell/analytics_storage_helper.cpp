/*
 * Keeps the game count and level text in PlayerPrefs; the count is cached after its first read,
 * while the level is read from the store on each call.
 */
#include "shell/analytics_storage_helper.h"

#include "common/prelude.h"
#include "engine/io/player_prefs.h"

namespace game {
namespace {

constexpr std::string_view kGameCountKey = "Kestrane_GameCount";
constexpr std::string_view kLevelKey = "Kestrane_Level";

}  // namespace

int AnalyticsStorageHelper::GetGameCount() {
    if (gameCount_ < 0) gameCount_ = PlayerPrefs::GetInt(kGameCountKey, 0);
    return gameCount_;
}

void AnalyticsStorageHelper::AddGame() {
    // Going through GetGameCount matters: gameCount_ is -1 before the first read, and a stored 4
    // must become 5, not 0.
    gameCount_ = GetGameCount() + 1;
    PlayerPrefs::SetInt(kGameCountKey, gameCount_);
}

std::string AnalyticsStorageHelper::GetLevel() {
    return PlayerPrefs::GetString(kLevelKey, "");
}

void AnalyticsStorageHelper::SetLevel(std::string_view level) {
    if (!level.empty())
        PlayerPrefs::SetString(kLevelKey, level);
    else if (PlayerPrefs::HasKey(kLevelKey))
        PlayerPrefs::DeleteKey(kLevelKey);
}

}  // namespace game
