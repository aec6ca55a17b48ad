// The level-end tables of the assets folder: "rewards.json" (base coins, card faces; the costumes
// and their level counts come from the shop's table) and "leaderboard.json" (rows, colours, medals,
// timings, name and flag pools). A missing or unreadable table is logged and leaves the defaults.
#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"

namespace game {
class LeaderboardLayoutView;
class LeaderBoardSystem;
class UnlockSystem;
}  // namespace game

namespace scenes {

/// The table's JSON object, or an empty object (with an error logged).
engine::Json ReadAssetTable(const std::string& file);
void ApplyRewardTable(game::UnlockSystem& page, const engine::Json& table);
std::vector<std::string> GemSprites(const engine::Json& table);
void ApplyLeaderboardTable(game::LeaderboardLayoutView& view, game::LeaderBoardSystem& system,
                           const engine::Json& table);

}  // namespace scenes
