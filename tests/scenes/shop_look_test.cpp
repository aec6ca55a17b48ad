// Draws the shop in a real window over the menu: its pages with the item grid, and the shop
// camera's picture of the equipped item in the preview frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/objects.h"
#include "engine/io/files.h"
#include "engine/io/player_prefs.h"
#include "engine/io/save_file_codec.h"
#include "meta/menu/main_menu_ui_manager.h"
#include "meta/shop/button_random_unlock.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/sc_page.h"
#include "meta/shop/sc_pagination.h"
#include "scenes/level_builder.h"
#include "shell/button_base.h"
#include "tests/engine/app/window_test_fixture.h"
#include "tests/scenes/program_test.h"
#include "tournament/m_tournament.h"

namespace scenes {
namespace {

using namespace engine;
using engine::testing::Share;

class ShopLookTest : public ProgramTest<engine::testing::WindowTest> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SaveRecord(4, 900);
    }
    /// The program from its start up to the settled menu.
    bool OpenMenu() {
        const bool open = ReachMenu();
        world.StepSeconds(1.f);
        return open;
    }
};

TEST_F(ShopLookTest, TheShopShowsItsGridAndTheEquippedHatOnAHead) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(OpenMenu());
    game::M_Shop::I()->Open();
    world.StepSeconds(1.f);
    const engine::testing::PngImage image = Shoot();
    Keep("shop.png");
    // The preview frame: the skin of the head and the red of the first hat, filmed.
    EXPECT_GT(Share(image, 0.36, 0.17, 0.64, 0.42,
                    [](Color32 c) { return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 60; }),
              0.02);
    EXPECT_GT(Share(image, 0.36, 0.17, 0.64, 0.42,
                    [](Color32 c) { return c.r > 200 && c.g > 150 && c.b > 100 && c.b < 200; }),
              0.02);
    // The item cards of the grid below it.
    EXPECT_GT(Share(image, 0.05, 0.5, 0.95, 0.7,
                    [](Color32 c) { return c.b > c.r && c.r > 60 && c.r < 120; }),
              0.1);

    // The brick page: the clay skin on the stacked bricks.
    game::M_Shop& shop = *game::M_Shop::I();
    for (game::SCPagination* tab : FindObjectsOfType<game::SCPagination>(true))
        if (tab->Page.Get() == shop.CurrentSCPages[2].Get()) tab->CurrentToggle->SetIsOn(true);
    // Halfway, the pages slide by side by side and the camera slides along with them.
    world.StepSeconds(0.06f);
    const engine::testing::PngImage sliding = Shoot();
    Keep("shop_swipe.png");
    const auto cards = [](const engine::testing::PngImage& shot, double x0, double x1) {
        return Share(shot, x0, 0.5, x1, 0.7,
                     [](Color32 c) { return c.b > c.r && c.r > 60 && c.r < 120; });
    };
    EXPECT_LT(cards(sliding, 0.05, 0.95), cards(image, 0.05, 0.95) - 0.05);  // a gap between
    world.StepSeconds(1.f);
    const engine::testing::PngImage bricks = Shoot();
    Keep("shop_bricks.png");
    EXPECT_GT(Share(bricks, 0.36, 0.17, 0.64, 0.42,
                    [](Color32 c) { return c.r > 150 && c.g > 80 && c.g < c.r - 40 && c.b < 110; }),
              0.05);

    // A random draw: the backdrop over the grid and the category tabs slid up out of reach;
    // the page comes back whole once the draw is over.
    auto* draw = shop.CurrentSCPages[2]->GetComponentInChildren<game::ButtonRandomUnlock>();
    ASSERT_NE(draw, nullptr);
    draw->Click();
    ASSERT_TRUE(draw->IsDrawing());
    world.StepSeconds(1.f);
    const engine::testing::PngImage drawing = Shoot();
    Keep("shop_drawing.png");
    const auto tabBand = [](const engine::testing::PngImage& shot) {
        return Share(shot, 0.05, 0.09, 0.95, 0.15, [](Color32 c) { return c.r > 200; });
    };
    EXPECT_LT(tabBand(drawing), tabBand(bricks) - 0.1);
    world.StepSeconds(5.f);
    const engine::testing::PngImage after = Shoot();
    Keep("shop_after_draw.png");
    EXPECT_NEAR(tabBand(after), tabBand(bricks), 0.05);
}

TEST_F(ShopLookTest, AToastSettlesOverTheGridAndLeavesNoTrace) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    world.engine().Scenes().LoadScene(0);
    world.StepFrame();
    ASSERT_TRUE(
        world.RunUntil([] { return game::MainMenuUIManager::Instance.Get() != nullptr; }, 600));
    game::M_Shop::I()->Open();
    world.StepSeconds(1.f);
    const auto band = [](const engine::testing::PngImage& shot) {
        return Share(shot, 0.25, 0.4, 0.75, 0.5,
                     [](Color32 c) { return c.r < 60 && c.g < 60 && c.b < 60; });
    };
    const engine::testing::PngImage before = Shoot();
    game::M_Shop::I()->NotificationOpen("No video");
    world.StepSeconds(0.8f);
    const engine::testing::PngImage shown = Shoot();
    Keep("shop_toast.png");
    EXPECT_GT(band(shown), band(before) + 0.3);
    world.StepSeconds(1.5f);
    EXPECT_NEAR(band(Shoot()), band(before), 0.02);
}

TEST_F(ShopLookTest, TheMenusPanelsCoverWhatTheyShouldAndLeaveTheRestInSight) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(OpenMenu());
    game::MainMenuUIManager::Instance->SettingsButton->OnClickEvent.Invoke();
    world.StepSeconds(1.f);
    const engine::testing::PngImage settings = Shoot();
    Keep("menu_settings.png");
    // The open slide leaves the city's level badge in sight beside the top bar.
    EXPECT_GT(
        Share(settings, 0.19, 0.065, 0.24, 0.09, [](Color32 c) { return c.b > 200 && c.r < 120; }),
        0.5);
    game::MainMenuUIManager::Instance->SettingsButton->OnClickEvent.Invoke();

    game::M_Tournament::I()->OpenPopup();
    world.StepSeconds(1.f);
    const engine::testing::PngImage popup = Shoot();
    Keep("tournament_popup.png");
    // The invitation dims the menu and keeps it in sight: the sky above it is no black.
    EXPECT_GT(
        Share(popup, 0.1, 0.12, 0.9, 0.18, [](Color32 c) { return c.b > 60 && c.b > c.r + 20; }),
        0.9);

    game::M_Tournament::I()->Open();
    world.StepSeconds(1.f);
    const engine::testing::PngImage page = Shoot();
    Keep("tournament_page.png");
    // The page hides the menu: where the city's hill meets the sky behind it, the page shows one
    // colour over both.
    const Color32 overHill = page.At(page.width / 2, page.height * 32 / 100);
    const Color32 overSky = page.At(page.width * 3 / 100, page.height * 32 / 100);
    EXPECT_NEAR(overHill.r, overSky.r, 2);
    EXPECT_NEAR(overHill.g, overSky.g, 2);
    EXPECT_NEAR(overHill.b, overSky.b, 2);
}

}  // namespace
}  // namespace scenes
