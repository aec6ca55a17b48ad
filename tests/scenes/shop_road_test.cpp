#include <gtest/gtest.h>

#include <cmath>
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
#include "engine/ui/page_scroller.h"
#include "meta/shop/button_free_money.h"
#include "meta/shop/button_random_unlock.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/sc_pagination.h"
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
    /// A slow drag (10 units a frame, no flick) from `from` by `dx`, and the snap after it.
    void Swipe(Vector2 from, float dx) {
        const int steps = static_cast<int>(std::abs(dx) / 10.f);
        script.Drag(from, {from.x + dx, from.y}, steps);
        world.StepFrames(steps + 3);
        world.StepSeconds(0.5f);
    }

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
    EXPECT_TRUE(Shop().CurrentSCPages[2]->gameObject()->activeInHierarchy());  // side by side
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
    world.StepSeconds(0.5f);
    ASSERT_EQ(Shop().CurrentSlidewell->currentPage(), 2);
    PressAt(*bricks.GetComponentInChildren<game::ButtonRandomUnlock>()->transform());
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

// The pages lie side by side: a swipe past half a page moves on, a short one springs back, and the
// ends hold. The camera slides to the page's own preview, and the page's tab lights.
TEST_F(ShopRoadTest, PagesSwipeAndSnapWhileTheCameraFollows) {
    OpenShop();
    game::M_Shop& shop = Shop();
    ASSERT_FALSE(shop.IsStaticCamera);
    const PageScroller& pages = *shop.CurrentSlidewell;
    ASSERT_EQ(pages.pageCount(), 3);
    const float sizeX = shop.CameraPaginationSizeX;
    ASSERT_GT(sizeX, 0.f);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(shop.CameraPagination->GetChild(i)->localPosition().x,
                        2.f * sizeX * static_cast<float>(i));
    EXPECT_EQ(shop.CameraPagination->GetChild(2), shop.BlockPositions.Get());
    const auto tabOn = [] {
        for (game::SCPagination* tab : FindObjectsOfType<game::SCPagination>())
            if (tab->CurrentToggle->isOn()) return tab->Page->PlayerPrefsName;
        return std::string();
    };
    const auto expectPage = [&](int page) {
        EXPECT_EQ(pages.currentPage(), page);
        EXPECT_EQ(tabOn(), shop.CurrentSCPages[static_cast<std::size_t>(page)]->PlayerPrefsName);
        EXPECT_NEAR(shop.ShopCamera->transform()->localPosition().x,
                    2.f * sizeX * static_cast<float>(page), 0.01f);
    };
    const Vector2 title{900.f, 1450.f};  // over the page's title, beside the preview
    expectPage(0);
    Swipe(title, -600.f);  // past half a page
    expectPage(1);
    Swipe({300.f, 1450.f}, 200.f);  // short of half: back
    expectPage(1);
    Swipe(title, -600.f);
    expectPage(2);
    Swipe(title, -600.f);  // the last page holds
    expectPage(2);
    Swipe({180.f, 1450.f}, 600.f);
    Swipe({180.f, 1450.f}, 600.f);
    Swipe({180.f, 1450.f}, 600.f);  // and so does the first
    expectPage(0);
    Swipe({900.f, 800.f}, -600.f);  // over the item grid, which scrolls only up and down
    expectPage(1);
}

// A draw cut short by swiping its page away or by a tab: the item is granted and the page put back.
TEST_F(ShopRoadTest, LeavingAPageMidDrawEndsTheDrawAndPutsThePageBack) {
    OpenShop();
    game::M_Shop& shop = Shop();
    RectTransform& strip = *shop.SCPaginationContainerMain;
    const float stripY = strip.anchoredPosition().y;
    const auto drawOn = [&](int index) -> game::ButtonRandomUnlock& {
        auto* draw = shop.CurrentSCPages[static_cast<std::size_t>(index)]
                         ->GetComponentInChildren<game::ButtonRandomUnlock>();
        PressAt(*draw->transform());
        world.StepSeconds(0.6f);
        EXPECT_TRUE(draw->IsDrawing());
        EXPECT_FLOAT_EQ(strip.anchoredPosition().y, stripY + 300.f);
        return *draw;
    };
    const auto expectPutBack = [&](int index, const char* key) {
        const game::SCPage& page = *shop.CurrentSCPages[static_cast<std::size_t>(index)];
        EXPECT_FLOAT_EQ(strip.anchoredPosition().y, stripY);
        EXPECT_FLOAT_EQ(page.ItemContainer->offsetMax().y, 0.f);
        EXPECT_FALSE(page.ItemContainerBackgroundRectTransform->gameObject()->activeSelf());
        const int picked = PlayerPrefs::GetInt(key);
        EXPECT_GT(picked, 0);
        EXPECT_TRUE(page.FindButton(picked)->IsOpen());
    };
    game::ButtonRandomUnlock& hats = drawOn(0);
    // Swiped from the bar under the grid, which the grown grid leaves free.
    auto* free = shop.CurrentSCPages[0]->GetComponentInChildren<game::ButtonFreeMoney>();
    Swipe(Middle(*free->transform()), -700.f);
    EXPECT_EQ(shop.CurrentSlidewell->currentPage(), 1);
    EXPECT_FALSE(hats.IsDrawing());
    expectPutBack(0, "ShopCategoryData00");

    game::ButtonRandomUnlock& costumes = drawOn(1);
    for (game::SCPagination* tab : FindObjectsOfType<game::SCPagination>())
        if (tab->Page.Get() == shop.CurrentSCPages[2].Get()) tab->CurrentToggle->SetIsOn(true);
    EXPECT_FALSE(costumes.IsDrawing());
    expectPutBack(1, "ShopCategoryData01");
    world.StepSeconds(5.f);
    EXPECT_EQ(shop.CurrentSlidewell->currentPage(), 2);
    expectPutBack(1, "ShopCategoryData01");
}

}  // namespace
}  // namespace scenes
