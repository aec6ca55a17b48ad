// The level-end tables of the assets folder: "rewards.json" (base coins, card faces; the costumes
// and their level counts come from the shop's table) and "leaderboard.json" (rows, colours, medals,
// timings, name and flag pools). A missing or unreadable table is logged and leaves the defaults;
// so is each entry of the wrong type (a float or a bool where an int belongs), naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/json.h"

namespace game {
class LeaderboardLayoutView;
class LeaderBoardSystem;
class UnlockSystem;
}  // namespace game

namespace scenes {

/// A table of the assets folder and the file it came from, which its errors name.
struct AssetTable {
    std::filesystem::path file;
    engine::Json json;  ///< always an object
};

/// The table's JSON object, or an empty object (with an error logged).
AssetTable ReadAssetTable(const std::string& file);
void ApplyRewardTable(game::UnlockSystem& page, const AssetTable& table);
std::vector<std::string> GemSprites(const AssetTable& table);
void ApplyLeaderboardTable(game::LeaderboardLayoutView& view, game::LeaderBoardSystem& system,
                           const AssetTable& table);

}  // namespace scenes
