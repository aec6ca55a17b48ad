/*
 * Plays the shop's random draw, its money counter and its free-money button on the pages of
 * ShopTest. A click on a draw button charges the price at once, and the item is granted when the
 * draw ends or is cut short, so tests step kDrawSeconds before reading the result. The picked id
 * is read back from the page's PlayerPrefs key. Draws, grants and coins share one balance, which
 * the tests set with SetMoney.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/meta/shop_fixture.h"

namespace game {
namespace {

using testing::ShopTest;

// A draw lasts 0.5 s + 0.05 s and 0.1 s per candidate + 2 s of blinks + 0.75 s.
constexpr float kDrawSeconds = 5.f;

TEST_F(ShopTest, DrawsCostTheirTableEntryAndThenTheLastOneForever) {
    SetMoney(10000);
    std::vector<int> paid;
    for (int draw = 0; draw < 3; ++draw) {
        // The balance is compared around the click alone, so the price must be taken at the click
        // and not at the end of the draw.
        const int before = shop->Money();
        RandomUnlock(2).Click();
        paid.push_back(before - shop->Money());
        // The draw has to finish first, since a click during a running one is refused.
        world.StepSeconds(kDrawSeconds);
    }
    EXPECT_EQ(paid, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(PlayerPrefs::GetInt("ButtonRandomUnlockClickCount"), 3);
    EXPECT_EQ(RandomUnlock(2).CurrentPrice(), 300);
}

TEST_F(ShopTest, ADrawPicksALockedItemAndGrantsItWithTheKeysOfEveryGrant) {
    SetMoney(1000);
    RandomUnlock(0).Click();
    world.StepSeconds(kDrawSeconds);
    const int picked = PlayerPrefs::GetInt("ShopCategoryData00");
    // A missing key would read as 0, which is not among the locked ids, so a draw that saved
    // nothing fails here too.
    ASSERT_TRUE(picked == 1 || picked == 2 || picked == 4) << picked;  // the locked ones
    ShopItemButton& item = Item(0, picked);
    EXPECT_EQ(item.CurrentButtonStatus, ButtonStatus::Selected);
    EXPECT_TRUE(item.IsOpen());
    EXPECT_TRUE(item.IsSold());
    EXPECT_EQ(item.WatchedRVCount(), ShopItemButton::kGrantedVideoCount);
    // Item 0 was equipped before the draw; it gives up the selection but stays owned.
    EXPECT_EQ(Item(0, 0).CurrentButtonStatus, ButtonStatus::Opened);
}

TEST_F(ShopTest, AClickDuringADrawIsRefusedAndPaysNothing) {
    SetMoney(1000);
    RandomUnlock(0).Click();
    world.StepSeconds(1.f);
    RandomUnlock(0).Click();
    // The first draw cost 100. Had the second click been accepted, its price would be missing too.
    EXPECT_EQ(shop->Money(), 900);
    EXPECT_FALSE(RandomUnlock(0).CurrentButton->interactable());
    world.StepSeconds(kDrawSeconds);
    EXPECT_TRUE(RandomUnlock(0).CurrentButton->interactable());
}

TEST_F(ShopTest, ADrawCutShortByClosingTheShopStillGrantsItsItem) {
    SetMoney(1000);
    RandomUnlock(0).Click();
    world.StepSeconds(1.f);
    shop->Close();
    world.StepSeconds(kDrawSeconds);
    const int picked = PlayerPrefs::GetInt("ShopCategoryData00");
    // 0 stands for both a missing key and the item equipped at the start, so another id proves
    // that the grant happened.
    EXPECT_NE(picked, 0);
    EXPECT_TRUE(Item(0, picked).IsOpen());
}

// Three draws on one page with three locked items, ended in three ways: by running out, by closing
// the shop and by switching the page off. The layout is measured once before the first draw, and
// expectRoom compares against those values, so a shift left behind by one draw shows up in the
// next check.
TEST_F(ShopTest, ADrawMakesRoomAndEveryWayOutPutsThePageBack) {
    SetMoney(1000);
    const auto rect = [](const char* name, Transform* parent, Vector2 size, Vector2 at) {
        auto* made = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>(name, parent)->transform());
        made->SetSizeDelta(size);
        made->SetAnchoredPosition(at);
        return made;
    };
    shop->ShopCanvasGameObject->AddComponent<Canvas>()->sortingOrder = 100;
    Page(0).PageCanvas = Page(0).gameObject()->AddComponent<Canvas>();
    RectTransform* tabs = rect("Tabs", shop->transform(), {400.f, 80.f}, {0.f, 0.f});
    shop->SCPaginationContainerMain = tabs;
    shop->TopContainer = rect("Top", shop->transform(), {400.f, 100.f}, {0.f, 3000.f});
    RectTransform* items = Page(0).ItemContainer.Get();
    items->SetSizeDelta({400.f, 300.f});
    auto* grid = Page(0).ItemContentGLG->gameObject()->AddComponent<GridLayoutGroup>();
    grid->padding.top = 10.f;
    grid->padding.bottom = 20.f;
    RectTransform* backdrop = rect("Backdrop", items, {0.f, 0.f}, {0.f, 0.f});
    // Stretched over its parent, so its offsetMax is measured from the parent's top right corner
    // and not from a fixed size.
    backdrop->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    backdrop->gameObject()->SetActive(false);
    Page(0).ItemContainerBackgroundRectTransform = backdrop;
    // The grid's top rises to the top bar.
    const float rise = shop->TopContainer->WorldRect().yMin() - items->WorldRect().yMax();
    ASSERT_GT(rise, 100.f);
    const float itemsTop = items->offsetMax().y;
    const float backdropTop = backdrop->offsetMax().y;
    // With true it expects the layout during a draw: tabs at 300, items raised by the gap, no grid
    // padding and the backdrop 50 higher. With false it expects the starting values.
    const auto expectRoom = [&](bool made) {
        EXPECT_EQ(backdrop->gameObject()->activeSelf(), made);
        EXPECT_FLOAT_EQ(tabs->anchoredPosition().y, made ? 300.f : 0.f);
        EXPECT_NEAR(items->offsetMax().y, itemsTop + (made ? rise : 0.f), 0.01f);
        EXPECT_FLOAT_EQ(grid->padding.top, made ? 0.f : 10.f);
        EXPECT_FLOAT_EQ(grid->padding.bottom, made ? 0.f : 20.f);
        EXPECT_NEAR(backdrop->offsetMax().y, backdropTop + (made ? 50.f : 0.f), 0.01f);
    };
    const auto midDraw = [&] {
        RandomUnlock(0).Click();
        // Just past the 0.5 s that open a draw, and long before its 2 s of blinks end.
        world.StepSeconds(0.6f);
        expectRoom(true);
        // Over the shop's top bar and tabs.
        EXPECT_TRUE(Page(0).PageCanvas->overrideSorting);
        // The page is sorted 3 above the shop canvas, which was set to 100.
        EXPECT_EQ(Page(0).PageCanvas->sortingOrder, 103);
    };
    midDraw();
    world.StepSeconds(kDrawSeconds);
    expectRoom(false);
    const int picked = PlayerPrefs::GetInt("ShopCategoryData00");
    EXPECT_EQ(Item(0, picked).IconContainer->transform()->localScale(), Vector3::one);

    // Cut short by closing the shop, and by the page going away: back at once, item granted.
    midDraw();
    shop->Close();
    // No frame is stepped after Close, so the layout must be restored within the call itself.
    expectRoom(false);
    shop->Open();
    world.StepFrame();
    midDraw();
    Page(0).gameObject()->SetActive(false);
    expectRoom(false);
    EXPECT_FALSE(RandomUnlock(0).IsDrawing());
    // Draws that were cut short count as well: one click per midDraw makes 3.
    EXPECT_EQ(PlayerPrefs::GetInt("ButtonRandomUnlockClickCount"), 3);
    world.StepSeconds(kDrawSeconds);  // nothing left running moves the page
    expectRoom(false);
}

TEST_F(ShopTest, OwnedItemsAreNeverDrawnAndAPageWithoutLockedItemsChargesNothing) {
    // Item 2 is granted but below its level it shows as locked: it is still owned.
    for (int id : {1, 2, 4}) Item(0, id).Grant();
    // Opening works out the statuses again, which puts item 2 back to Locked although it is
    // granted.
    shop->Open();
    ASSERT_EQ(Item(0, 2).CurrentButtonStatus, ButtonStatus::Locked);
    SetMoney(1000);
    RandomUnlock(0).Refresh();
    EXPECT_FALSE(RandomUnlock(0).CurrentButton->interactable());
    // Called in spite of the disabled button, so the click itself must find that there is nothing
    // to draw.
    RandomUnlock(0).Click();
    world.StepSeconds(kDrawSeconds);
    EXPECT_EQ(shop->Money(), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("ButtonRandomUnlockClickCount"), 0);
}

TEST_F(ShopTest, TheDrawButtonFollowsTheBalance) {
    SetMoney(99);
    // Adding 0 keeps the balance at 99, one short of the price, but takes the shop's own path for
    // money changes. One more coin meets the price exactly.
    shop->AddMoney(0);
    EXPECT_FALSE(RandomUnlock(0).CurrentButton->interactable());
    shop->AddMoney(1);
    EXPECT_TRUE(RandomUnlock(0).CurrentButton->interactable());
    EXPECT_EQ(RandomUnlock(0).PurchaseMoneyText->text(), "100");
}

TEST_F(ShopTest, OnlyTheShopsGrantsRaiseTheMoneyEvent) {
    int raised = 0;
    M_Shop::OnTotalMoneyRefresh.Add([&] { ++raised; });
    user->AddMoney(50);  // the city, the tournament prize and the time-up grant
    EXPECT_EQ(raised, 0);
    shop->AddMoney(50);
    EXPECT_EQ(raised, 1);
    // Both grants reach the same balance, 50 + 50, though just the second one raised the event.
    EXPECT_EQ(shop->Money(), 100);
    EXPECT_EQ(shop->TotalMoneyText->text(), "100");
}

TEST_F(ShopTest, MoneyChangesClampInsteadOfWrapping) {
    SetMoney(std::numeric_limits<int32_t>::max() - 10);
    shop->AddMoney(100);
    EXPECT_EQ(shop->Money(), std::numeric_limits<int32_t>::max());
    // The label has to end on the exact number. A float would round 2147483647 up to 2147483648,
    // which no longer fits the type.
    shop->MoneyCounterAnimation(shop->Money() - 10, shop->Money(), {0.f, 0.f, 0.f});
    world.StepSeconds(1.f);
    EXPECT_EQ(shop->TotalMoneyText->text(), std::to_string(shop->Money()));
}

TEST_F(ShopTest, AGainFliesOneCoinPerCoinUpToAHundredAndASpendingNone) {
    // A gain of 250 is capped at 100 coins, a gain of 1 flies one, and going from 300 to 100 is a
    // spending.
    const struct { int from, to, coins; } cases[] = {{0, 250, 100}, {0, 1, 1}, {300, 100, 0}};
    for (const auto& c : cases) {
        shop->MoneyCounterAnimation(c.from, c.to, {0.f, 0.f, 0.f});
        EXPECT_EQ(shop->FlyingCoins(), c.coins) << c.to;
        world.StepSeconds(3.f);
        EXPECT_EQ(shop->FlyingCoins(), 0);
        EXPECT_EQ(shop->TotalMoneyText->text(), std::to_string(c.to));
    }
}

TEST_F(ShopTest, FreeMoneyWaitsForAVideoAndPaysOnlyAWatchedOne) {
    auto& freeMoney = *Page(0).GetComponentInChildren<ButtonFreeMoney>(true);
    EXPECT_FALSE(freeMoney.CurrentButton->interactable());  // no video in the white package
    freeMoney.Click();
    EXPECT_EQ(sdk.Count("showReward"), 0);
    LoadRewarded();
    // The button does not notice a loaded video by itself in this test; Refresh makes it look
    // again.
    freeMoney.Refresh();
    EXPECT_TRUE(freeMoney.CurrentButton->interactable());
    freeMoney.Click();
    EXPECT_FALSE(freeMoney.CurrentButton->interactable());
    WatchShownVideo();
    EXPECT_EQ(shop->Money(), 50);
    // An unfinished video leaves the balance at the 50 already paid and shows a notification.
    freeMoney.RewardedVideoCallBack(false);
    EXPECT_EQ(shop->Money(), 50);
    EXPECT_TRUE(world.log().Contains("Shop notification: Video not finished"));
}

}  // namespace
}  // namespace game
