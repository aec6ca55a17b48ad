// The level-end rewards against a small shop: the costume claim, the bonus item, the reward cards
// and the next-level button's schedule.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/button.h"
#include "meta/hud/ui_manager.h"
#include "meta/rewards/button_claim.h"
#include "meta/rewards/button_extra_reward.h"
#include "meta/rewards/button_next_level.h"
#include "meta/rewards/end_card_item.h"
#include "meta/rewards/end_card_item_selection.h"
#include "meta/rewards/reward_candidates.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/shop_item_button.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"
#include "tournament/leader_board_system.h"

namespace game {
namespace {

using engine::testing::WorldTest;

// Hats 1 and 2 locked, costumes 7 (equipped) and 8, brick skin 4 ready for a video.
class LevelEndRewardsTest : public WorldTest {
protected:
    // The order matters: UnlockSystem and its costume table are set before the first frame, and
    // the pages are added after it, once the shop's start has laid out its own table.
    void SetUp() override {
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        GameObject* root = GameObject::Create("M_Shop");
        shop = root->AddComponent<M_Shop>();
        shop->UnlockSystem =
            GameObject::Create("UnlockSystem", root->transform())->AddComponent<UnlockSystem>();
        // The third numbers add up over the costumes: 3 + 4 = 7, the won level at which the claim
        // test finds costume 8 complete.
        shop->UnlockSystem->shopItemDatas = {{7, "skin_7", 3}, {8, "skin_8", 4}};
        world.StepFrame();  // the shop lays out its own (here empty) table when it starts
        AddPage("ShopCategoryData00", {{1, ButtonStatus::Locked}, {2, ButtonStatus::Locked}});
        AddPage("ShopCategoryData01", {{7, ButtonStatus::Selected}, {8, ButtonStatus::Locked}});
        AddPage("ShopCategoryData02", {{4, ButtonStatus::ReadyForRV}});
        // Takes the item's id, not its position in the page, so 7 matches the button set to
        // Selected above.
        shop->CurrentSCPages[1]->SetSelectedItemIndex(7);
    }

    // Appends a page, so the order of the calls fixes the page numbers that Item takes: 0 for
    // hats, 1 for costumes, 2 for brick skins. The key also names the page's entry in PlayerPrefs,
    // where the claim test reads the equipped id back.
    void AddPage(const std::string& key, std::vector<std::pair<int, ButtonStatus>> items) {
        auto* page = GameObject::Create(key)->AddComponent<SCPage>();
        page->PlayerPrefsName = key;
        for (const auto& [id, status] : items) {
            auto* button = GameObject::Create("Item")->AddComponent<ShopItemButton>();
            button->Id = id;
            // A video item waits for its videos; the others stay locked until granted.
            button->CurrentButtonType =
                status == ButtonStatus::ReadyForRV ? ButtonType::Rewarded : ButtonType::Random;
            button->ActivationRewardedCount = ShopItemButton::kGrantedVideoCount;
            button->CurrentButtonStatus = status;
            button->CurrentSCPage = page;
            button->SelectedItemContainer = GameObject::Create("Selected");
            button->IconImage = button->gameObject()->AddComponent<Image>();
            button->IconImage->sprite = "icon_" + std::to_string(id);
            page->ShopItemButtons.emplace_back(button);
        }
        shop->CurrentSCPages.emplace_back(page);
    }

    // Both arguments are positions, not ids: Item(1, 1) is costume 8 and Item(2, 0) is brick skin
    // 4.
    ShopItemButton& Item(int page, int index) {
        return *shop->CurrentSCPages[static_cast<size_t>(page)]
                    ->ShopItemButtons[static_cast<size_t>(index)];
    }

    int Money() const { return data->UserData.Progress.Money; }

    UserDataManager* data = nullptr;
    M_Shop* shop = nullptr;
};

TEST(ButtonNextLevelSchedule, RewardCardsAfterTheLevelsThatBringTheSaveToZeroOrFourModSix) {
    // 4, 10 and 16 leave 4 when divided by 6; 6, 12 and 18 leave 0.
    for (int level : {4, 6, 10, 12, 16, 18}) EXPECT_TRUE(ButtonNextLevel::RewardCardsFollow(level));
    // These cover the other remainders: 7 leaves 1, 2 and 8 leave 2, 3 and 9 leave 3, 5 and 11
    // leave 5.
    for (int level : {2, 3, 5, 7, 8, 9, 11})
        EXPECT_FALSE(ButtonNextLevel::RewardCardsFollow(level));
}

TEST_F(LevelEndRewardsTest, ClaimingACostumeEquipsItAndReopensThePage) {
    data->UserData.Progress.Level = 8;  // won level 7: the second costume completes
    UnlockSystem& page = *shop->UnlockSystem;
    page.Open(false);
    // Fatal on failure, because the claim below makes sense just for a completed costume.
    ASSERT_EQ(page.CurrentPage, UnlockSystem::PageType::Complete);
    page.ClaimSkinRewardedWatched();
    // Costume 7 stays owned: it drops from Selected to Opened and its marker goes off, so the page
    // does not show two equipped costumes.
    EXPECT_EQ(Item(1, 0).CurrentButtonStatus, ButtonStatus::Opened);
    EXPECT_FALSE(Item(1, 0).SelectedItemContainer->activeSelf());
    EXPECT_EQ(shop->CurrentSCPages[1]->SelectedItemIndex(), 8);
    EXPECT_TRUE(Item(1, 1).IsOpen());
    // The claim leaves a count of one video, unlike the bonus item in the next test, whose grant
    // brings the count to 20.
    EXPECT_EQ(Item(1, 1).WatchedRVCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ShopCategoryData01"), 8);
    // The claim opens the page again by itself. Costume 8 is no longer waiting, so the page falls
    // back to Progress, and the second opening pays its own 100.
    EXPECT_EQ(page.CurrentPage, UnlockSystem::PageType::Progress);
    EXPECT_EQ(Money(), 200);  // the base reward at each opening
}

TEST_F(LevelEndRewardsTest, BonusItemIsGrantedOnceAndGrantedItemsAreNoCandidates) {
    // Queued before the widget exists, because the widget picks its item as soon as the component
    // is added.
    world.random().PushInt(1);  // odd: the brick skins ready for a video
    auto* widget = GameObject::Create("Extra")->AddComponent<ButtonExtraReward>();
    ASSERT_EQ(widget->item.Get(), &Item(2, 0));
    widget->GivePrice();
    EXPECT_TRUE(Item(2, 0).IsSold());
    EXPECT_EQ(Item(2, 0).WatchedRVCount(), 20);
    EXPECT_EQ(Item(2, 0).CurrentButtonStatus, ButtonStatus::Opened);
    // A second payout has to leave the item as it is, with the count still at 20.
    widget->GivePrice();
    EXPECT_EQ(Item(2, 0).WatchedRVCount(), 20);

    // Sold items stay out even with a stale status.
    Item(2, 0).CurrentButtonStatus = ButtonStatus::ReadyForRV;
    // Switching the object off and on makes the widget pick again. The odd draw 3 asks for the
    // brick skins once more; the one skin there is sold, so the widget ends up without an item and
    // hides itself.
    widget->gameObject()->SetActive(false);
    world.random().PushInt(3);
    widget->gameObject()->SetActive(true);
    EXPECT_FALSE(widget->item);
    EXPECT_FALSE(widget->gameObject()->activeSelf());
}

TEST_F(LevelEndRewardsTest, ClaimWithoutAVideoOnlyPlaysItsSound) {
    data->UserData.Progress.Level = 5;
    UnlockSystem& page = *shop->UnlockSystem;
    page.MultiplierSlider = GameObject::Create("Bar")->AddComponent<Slider>();
    page.Open(false);
    GameObject* object = GameObject::Create("Claim");
    auto* claim = object->AddComponent<ButtonClaim>();
    claim->CurrentButton = object->AddComponent<Button>();
    // The component was added to an active object before CurrentButton was set. Switching the
    // object off and on runs its enabling again, now with the button in place.
    object->SetActive(false);
    object->SetActive(true);
    world.StepSeconds(0.2f);
    claim->CurrentButton->onClick.Invoke();
    EXPECT_TRUE(claim->CurrentButton->interactable());
    // Read after the click: if the click had stopped the bar, the value would be the same 0.2 s
    // later.
    const float v = page.MultiplierSlider->value();
    world.StepSeconds(0.2f);
    EXPECT_NE(page.MultiplierSlider->value(), v);
    // The 100 come from Open(false); the click adds nothing to them.
    EXPECT_EQ(Money(), 100);
}

// An edited save at the money limit: the level-end sums neither wrap nor pass the limit.
TEST_F(LevelEndRewardsTest, PayingAtTheMoneyLimitKeepsTheLimit) {
    // From here even the 100 of a plain opening would overflow a signed int, so the sum has to be
    // limited before it is stored.
    data->UserData.Progress.Money = std::numeric_limits<int>::max();
    UnlockSystem& page = *shop->UnlockSystem;
    page.Open(false);
    EXPECT_EQ(Money(), std::numeric_limits<int>::max());
}

// Three cards under one parent, a continue button and a leaderboard behind them.
class RewardCardsTest : public LevelEndRewardsTest {
protected:
    // The base runs first, as the cards need its shop and user data. The UIManager object stays
    // inactive while its fields are filled and goes active last, so its start code finds them set.
    // The card screen stays inactive until a test opens it.
    void SetUp() override {
        LevelEndRewardsTest::SetUp();
        GameObject* uiObject = GameObject::Create("UIManager");
        uiObject->SetActive(false);
        ui = uiObject->AddComponent<UIManager>();
        ui->LeaderBoardSystem =
            GameObject::Create("LeaderBoardSystem")->AddComponent<LeaderBoardSystem>();
        GameObject* screenObject = GameObject::Create<RectTransform>("EndCardItemSelection");
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<EndCardItemSelection>();
        GameObject* cards = GameObject::Create<RectTransform>("Cards", screenObject->transform());
        // Taken by reference, so the loop fills the screen's own card slots.
        for (auto& card : screen->EndCardItems) {
            GameObject* cardObject = GameObject::Create<RectTransform>("Card", cards->transform());
            card = cardObject->AddComponent<EndCardItem>();
            card->CardButton = cardObject->AddComponent<ButtonBase>();
            card->FreeButton = GameObject::Create<RectTransform>("Free", cardObject->transform())
                                   ->AddComponent<ButtonBase>();
            card->image = cardObject->AddComponent<Image>();
        }
        screen->ContinueButton =
            GameObject::Create<RectTransform>("Continue", screenObject->transform())
                ->AddComponent<ButtonBase>();
        ui->EndCardItemSelection = screenObject;
        uiObject->SetActive(true);
    }

    // The candidates arrive some frames after activation, hence the five frames. A draw meant for
    // the opening must be queued before this call, and draws meant for SetCards after it.
    void OpenScreen() {
        screen->gameObject()->SetActive(true);
        world.StepFrames(5);
    }

    UIManager* ui = nullptr;
    EndCardItemSelection* screen = nullptr;
};

TEST_F(RewardCardsTest, FirstPickEverHoldsAnItemOnTheTappedCard) {
    world.random().PushInt(0);  // even: the locked hats
    OpenScreen();
    ASSERT_EQ(screen->buttons.size(), 2u);
    // The tapped card is the last one, so an item dealt to a fixed first card would fail here.
    screen->EndCardItems[2]->CardButton->OnClickEvent.Invoke();
    EXPECT_EQ(screen->EndCardItems[2]->RewardType, RewardType::Item);
    EXPECT_EQ(PlayerPrefs::GetInt(EndCardItemSelection::kFirstPickKey), 1);
    for (int i : {0, 1})
        EXPECT_NE(screen->EndCardItems[static_cast<size_t>(i)]->RewardType, RewardType::Item);
    EXPECT_FALSE(screen->EndCardItems[0]->CardButton->Enable);
}

TEST_F(RewardCardsTest, PickBeforeTheCandidatesAreInDealsCoinsOnly) {
    screen->gameObject()->SetActive(true);
    // Tapped with no frame stepped since activation, so there is no candidate to deal yet.
    screen->EndCardItems[0]->CardButton->OnClickEvent.Invoke();
    for (const auto& card : screen->EndCardItems) EXPECT_NE(card->RewardType, RewardType::Item);
    // The pick is not recorded, so the guaranteed item is not used up by a pick that could not
    // hold one.
    EXPECT_EQ(PlayerPrefs::GetInt(EndCardItemSelection::kFirstPickKey), 0);
}

TEST_F(RewardCardsTest, CoinsOfACardByItsDraw) {
    OpenScreen();
    for (int draw : {0, 1, 2, 999}) world.random().PushInt(draw);
    // The cards take the queued draws in order: 0 gives 200 coins, 1 gives 300 and 2 gives 400.
    screen->SetCards();
    EXPECT_EQ(EndCardItem::Coins(screen->EndCardItems[0]->RewardType), 200);
    EXPECT_EQ(EndCardItem::Coins(screen->EndCardItems[1]->RewardType), 300);
    EXPECT_EQ(EndCardItem::Coins(screen->EndCardItems[2]->RewardType), 400);
}

TEST_F(RewardCardsTest, ACardPaidAtTheMoneyLimitKeepsTheLimit) {
    OpenScreen();
    // This leaves room for 10 coins, so adding 400 without a limit would overflow.
    data->UserData.Progress.Money = std::numeric_limits<int>::max() - 10;
    world.random().PushInt(2);  // a 400-coin card
    screen->SetCards();
    screen->EndCardItems[0]->StartCoroutine(screen->EndCardItems[0]->GivePrice());
    world.StepFrames(2);
    EXPECT_EQ(Money(), std::numeric_limits<int>::max());
}

TEST_F(RewardCardsTest, EachCardPaysOnceAndTheScreenExitsOnceToTheLeaderboard) {
    OpenScreen();
    for (int i = 0; i < 3; ++i) world.random().PushInt(0);  // three 200-coin cards
    screen->SetCards();
    for (const auto& card : screen->EndCardItems) {
        // Two payouts are started for the same card, and the second must find it already paid.
        // Three cards at 200 make 600; double payment would make 1200 and a selectedCount of 6.
        card->StartCoroutine(card->GivePrice());
        card->StartCoroutine(card->GivePrice());
    }
    world.StepFrames(2);
    EXPECT_EQ(Money(), 600);
    EXPECT_EQ(screen->selectedCount, 3);
    EXPECT_TRUE(screen->Exited());
    // The third card has already caused the exit, so this further call must not start another one.
    screen->ExitSelection();
    world.StepSeconds(1.1f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(ui->LeaderBoardSystem->once);
}

}  // namespace
}  // namespace game
