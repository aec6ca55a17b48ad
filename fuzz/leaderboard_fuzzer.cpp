// The level-end leaderboard table.
#include "fuzz/asset_folder.h"
#include "scenes/level_end_settings.h"
#include "tournament/leader_board_system.h"
#include "tournament/leaderboard_layout_view.h"

// Writes the bytes as the table file, reads it through the scenes' own reader and applies it to a
// view and system made anew for each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::WriteAsset("leaderboard.json", data, size);
    game::LeaderboardLayoutView view;
    game::LeaderBoardSystem system;
    scenes::ApplyLeaderboardTable(view, system, scenes::ReadAssetTable("leaderboard.json"));
    return 0;
}
