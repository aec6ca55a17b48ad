#include <gtest/gtest.h>

#include <string>

#include "arena/match/game_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/io/files.h"
#include "engine/io/player_prefs.h"
#include "engine/io/save_file_codec.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "meta/shop/button_random_unlock.h"
#include "meta/shop/m_shop.h"
#include "scenes/level_builder.h"
#include "shell/user_data_manager.h"
#include "tests/scenes/program_test.h"
#include "tests/support/test_world.h"

namespace scenes {
namespace {

using namespace engine;

// The program's own scenes: a player with three levels won reaches the menu and its shop.
class ShopRoadTest : public ProgramTest<> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SaveRecord(4, 5000);
        ASSERT_TRUE(ReachMenu());
        world.StepSeconds(1.f);
    }
    game::M_Shop& Shop() { return *game::M_Shop::I(); }

    /// The menu's shop tab, then the tab's slide.
    void OpenShop() {
        Press("Shop");
        world.StepSeconds(1.f);
    }
};

TEST_F(ShopRoadTest, TheMenusButtonOpensTheShopWithItsThreeFullPages) {
    OpenShop();
    ASSERT_TRUE(Shop().IsShown());
    ASSERT_EQ(Shop().CurrentSCPages.size(), 3u);
    EXPECT_EQ(Shop().CurrentSCPages[0]->ShopItemButtons.size(), 12u);
    EXPECT_EQ(Shop().CurrentSCPages[1]->ShopItemButtons.size(), 12u);  // 34 under Bundels
    EXPECT_EQ(Shop().CurrentSCPages[2]->ShopItemButtons.size(), 12u);
    EXPECT_EQ(Shop().TotalMoneyText->text(), "5000");
    EXPECT_EQ(Shop().LevelNumberText->text(), "Level 3");
    EXPECT_TRUE(Shop().CurrentSCPages[0]->gameObject()->activeSelf());
    EXPECT_FALSE(Shop().CurrentSCPages[2]->gameObject()->activeSelf());
    // Each icon has its shadow, and its frame keeps the sprite's proportions.
    for (const auto& page : Shop().CurrentSCPages)
        for (const auto& item : page->ShopItemButtons) {
            ASSERT_TRUE(item->IconShadowImage && item->IconAspectRatioFitter);
            EXPECT_EQ(item->IconShadowImage->sprite, item->IconImage->sprite);
            const auto* sprite = Resources::Load<Texture2D>("Sprites/" + item->IconImage->sprite);
            ASSERT_NE(sprite, nullptr) << item->IconImage->sprite;
            EXPECT_FLOAT_EQ(
                item->IconAspectRatioFitter->aspectRatio,
                static_cast<float>(sprite->width()) / static_cast<float>(sprite->height()));
        }
    Press("ButtonShopClose");
    EXPECT_FALSE(Shop().IsShown());
    OpenShop();  // the tab opens it again
    EXPECT_TRUE(Shop().IsShown());
}

TEST_F(ShopRoadTest, ABrickSkinDrawnInTheShopDressesTheNextMatchsBricks) {
    OpenShop();
    game::SCPage& bricks = *Shop().CurrentSCPages[2];
    for (game::SCPagination* tab : FindObjectsOfType<game::SCPagination>(true))
        if (tab->Page.Get() == &bricks) tab->gameObject()->name = "BricksTab";
    Press("BricksTab");
    ASSERT_TRUE(bricks.gameObject()->activeSelf());
    ASSERT_FALSE(Shop().CurrentSCPages[0]->gameObject()->activeSelf());
    Press("ButtonRandomUnlock");
    world.StepSeconds(5.f);
    EXPECT_EQ(Shop().Money(), 5000 - 250);
    const int skin = PlayerPrefs::GetInt("ShopCategoryData02");
    ASSERT_GT(skin, 0);
    world.engine().Scenes().LoadScene("Game");
    ASSERT_TRUE(world.RunUntil([] {
        auto* manager = game::GameManager::Singleton();
        return manager != nullptr && manager->CopiedLevelMat != nullptr;
    }));
    EXPECT_EQ(game::GameManager::Singleton()->CopiedLevelMat->name, "tas_" + std::to_string(skin));
}

}  // namespace
}  // namespace scenes
