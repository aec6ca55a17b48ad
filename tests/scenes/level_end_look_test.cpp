// Draws the level-end chain in a real window after a won match: the skin-unlock page, then the
// ranking leaderboard, and checks that each covers the screen with its own backdrop.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "meta/hud/ui_manager.h"
#include "meta/shop/m_shop.h"
#include "scenes/level_builder.h"
#include "shell/kestrane.h"
#include "shell/user_data_manager.h"
#include "tests/engine/app/window_test_fixture.h"
#include "tests/scenes/program_test.h"
#include "tournament/leader_board_system.h"
#include "tournament/leaderboard_layout_view.h"
#include "tournament/leaderboard_player_slot.h"

namespace scenes {
namespace {

using namespace engine;

using LevelEndLookTest = ProgramTest<engine::testing::WindowTest>;

TEST_F(LevelEndLookTest, TheUnlockPageAndTheLeaderboardFillTheScreen) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(ReachMatch());
    world.StepSeconds(5.f);
    auto* ui = game::UIManager::singleton.Get();
    game::UserDataManager::Singleton()->UserData.Progress.Level = 5;
    ui->ShowWinGame();
    world.StepSeconds(2.f);
    const engine::testing::PngImage page = Shoot();
    Keep("unlock_page.png");
    // The page's deep blue backdrop at the top left, away from its widgets.
    const Color32 corner = page.At(20, 200);
    EXPECT_LT(corner.r, 60);
    EXPECT_GT(corner.b, 50);

    game::M_Shop::I()->UnlockSystem->Close();
    ui->LeaderBoardSystem->gameObject()->SetActive(true);
    ui->LeaderBoardSystem->StartCoroutine(ui->LeaderBoardSystem->LeaderBoardOpen());
    auto* view = ui->LeaderBoardSystem->LeaderBoard->GetComponent<game::LeaderboardLayoutView>();
    world.StepSeconds(3.5f);
    const engine::testing::PngImage board = Shoot();
    Keep("leaderboard.png");
    const Color32 middle = board.At(board.width / 2, board.height / 2);
    EXPECT_GT(static_cast<int>(middle.r) + middle.g + middle.b, 300);  // the light rows

    // Settled: the player's row glows, but its flag keeps its own colours.
    world.StepSeconds(6.f);
    const engine::testing::PngImage settled = Shoot();
    Keep("leaderboard_settled.png");
    game::LeaderboardPlayerSlot* player = view->m_PlayerSlot.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->m_FXValidation[0]->activeSelf());
    // The first flag is blue, white and red: its white middle stripe stays white.
    ASSERT_EQ(player->m_FlagIcon->sprite, "Flag_0");
    const Rect flag = static_cast<RectTransform*>(player->m_FlagIcon->transform())->WorldRect();
    const float scale = static_cast<float>(settled.width) / static_cast<float>(Screen::width());
    const Color32 stripe =
        settled.At(static_cast<int>(flag.center().x * scale),
                   settled.height - 1 - static_cast<int>(flag.center().y * scale));
    EXPECT_GT(stripe.r, 235);
    EXPECT_GT(stripe.b, 235);
}

}  // namespace
}  // namespace scenes
