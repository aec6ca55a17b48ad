/*
 * Drives the shop's item buttons by clicks, grants and saved progress, then reads back their
 * status, the saved keys, the logged toasts and the animation poses. Grant writes the keys that
 * mark an item as owned, Open makes the buttons read them again, and Click equips the item, shows
 * a video or warns. The static flag M_Shop::ButtonsLocked is shared by all of them: a click that
 * starts a turn or a video holds it, and further clicks are ignored until it is released.
 * Animations and ad answers advance only with the stepped world, so the steps between two checks
 * matter as much as the checks.
 */
#include <gtest/gtest.h>

#include "ads/m_connection.h"
#include "arena/decor/euler_spin.h"
#include "common/ab.h"
#include "common/i_cohort_source.h"
#include "engine/assets/catalogue.h"
#include "engine/io/player_prefs.h"
#include "meta/shop/button_shop_open.h"
#include "shell/kestrane.h"
#include "tests/meta/shop_fixture.h"

namespace game {
namespace {

using testing::ShopTest;

TEST_F(ShopTest, FirstRefreshEquipsEveryCategorysItemZeroAndShowsTheOthersLocked) {
    // The fallback of -1 tells a key that was never written from a stored 0.
    for (const char* key : {"ShopCategoryData00", "ShopCategoryData01", "ShopCategoryData02"})
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    EXPECT_EQ(Item(0, 0).CurrentButtonStatus, ButtonStatus::Selected);
    EXPECT_TRUE(Item(0, 0).SelectedItemContainer->activeSelf());
    EXPECT_EQ(Item(0, 1).CurrentButtonStatus, ButtonStatus::Locked);
    EXPECT_TRUE(Item(0, 1).QuestionMarkContainer->activeSelf());
    EXPECT_FALSE(Item(0, 1).IconContainer->activeSelf());
    // A rewarded item waits for no level, so it is ready on the first refresh. The badge reads
    // videos watched over videos needed, here 0 of the table's 3.
    EXPECT_EQ(Item(0, 3).CurrentButtonStatus, ButtonStatus::ReadyForRV);
    EXPECT_EQ(Item(0, 3).RewardedWatchStatusText->text(), "0/3");
    EXPECT_EQ(Item(0, 4).CurrentButtonStatus, ButtonStatus::Locked);
    EXPECT_TRUE(Item(0, 4).MoneyInfoContainer->activeSelf());
}

TEST_F(ShopTest, ALevelItemOpensForVideosOnceItsLevelIsWon) {
    // Item 2 adds up the costume ladder 0 + 2 + 3: ready after five levels won (saved level 6).
    const struct {
        int savedLevel;
        ButtonStatus status;
    } cases[] = {
        {1, ButtonStatus::Locked}, {5, ButtonStatus::Locked}, {6, ButtonStatus::ReadyForRV}};
    for (const auto& c : cases) {
        // The saved level is the one to play next, so 5 means four levels won and the item stays
        // locked, while 6 means five won and opens it. Open is needed for the button to look at
        // the new level.
        user->UserData.Progress.Level = c.savedLevel;
        shop->Open();
        EXPECT_EQ(Item(0, 2).CurrentButtonStatus, c.status) << c.savedLevel;
    }
    // The hat has no level count of its own in the table. The 5 comes from the costume ladder at
    // the same position.
    EXPECT_EQ(Item(0, 2).ActivationLevelNumber, 5);
}

TEST_F(ShopTest, GrantedKeysOwnEveryKindOfItemAndALevelItemOnlyOnceItsLevelIsReached) {
    // One item of each kind: 1 is random, 2 opens by level, 4 is bought. Each kind is owned
    // through its own key, made of a prefix, the category's saved name and the item id, so
    // renaming any of the three loses what players own.
    for (int id : {1, 2, 4}) Item(0, id).Grant();
    EXPECT_EQ(PlayerPrefs::GetInt("IsSold_ShopCategoryData00_4"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsOpen_ShopCategoryData00_1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RVCount_ShopCategoryData00_2"),
              ShopItemButton::kGrantedVideoCount);
    shop->Open();
    EXPECT_EQ(Item(0, 1).CurrentButtonStatus, ButtonStatus::Opened);
    EXPECT_EQ(Item(0, 4).CurrentButtonStatus, ButtonStatus::Opened);
    // Granted videos do not replace the level. The item stays locked until the saved level reaches
    // 6, and then it is open without a further video.
    EXPECT_EQ(Item(0, 2).CurrentButtonStatus, ButtonStatus::Locked);
    user->UserData.Progress.Level = 6;
    shop->Open();
    EXPECT_EQ(Item(0, 2).CurrentButtonStatus, ButtonStatus::Opened);
}

TEST_F(ShopTest, EquippingAnOwnedItemMovesTheMarkAndHoldsOtherClicksForItsTurn) {
    // Item 1 starts locked, so it has to be owned, and the button refreshed, before a click can
    // equip it.
    Item(0, 1).Grant();
    shop->Open();
    Item(0, 1).Click();
    EXPECT_EQ(PlayerPrefs::GetInt("ShopCategoryData00"), 1);
    EXPECT_EQ(Item(0, 1).CurrentButtonStatus, ButtonStatus::Selected);
    EXPECT_EQ(Item(0, 0).CurrentButtonStatus, ButtonStatus::Opened);
    EXPECT_FALSE(Item(0, 0).SelectedItemContainer->activeSelf());
    // The lock is taken within the click itself, before any frame passes, so a second click in the
    // same frame is already held off.
    EXPECT_TRUE(M_Shop::ButtonsLocked);
    Item(0, 0).Click();  // ignored while the icon turns
    EXPECT_EQ(PlayerPrefs::GetInt("ShopCategoryData00"), 1);
    // Longer than the turn, so the lock must be free again and the next click counts.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(M_Shop::ButtonsLocked);
    Item(0, 0).Click();
    EXPECT_EQ(PlayerPrefs::GetInt("ShopCategoryData00"), 0);
}

TEST_F(ShopTest, AWarningWobblesTheButtonAndStandsItBackUpright) {
    // The item is random and not owned, so the click warns instead of equipping.
    Item(0, 1).Click();
    // The wobble should reach about 5 degrees to either side. The extra 0.01 leaves room for
    // rounding, and the lower bound of 1 proves that the button moved at all.
    const float most = MostLean(*Item(0, 1).transform(), 30);
    EXPECT_GT(most, 1.f);
    EXPECT_LE(most, 5.01f);
    world.StepSeconds(0.7f);
    EXPECT_NEAR(Lean(*Item(0, 1).transform()), 0.f, 0.01f);
}

TEST_F(ShopTest, AnEquippedIconTurnsOnceAround) {
    Item(0, 1).Grant();
    shop->Open();
    Item(0, 1).Click();
    Transform& icon = *Item(0, 1).IconContainer->transform();
    // Sampled early on purpose: a full turn ends at the angle it began with, so looking only at
    // the end could not tell a turn from no motion.
    world.StepSeconds(0.05f);
    EXPECT_GT(Lean(icon), 10.f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Lean(icon), 0.f, 0.01f);
}

TEST_F(ShopTest, ClosingTheShopMidTurnNeverLeavesTheItemsLocked) {
    Item(0, 1).Grant();
    shop->Open();
    Item(0, 1).Click();
    // No frame passes between the click and the close, so the turn cannot have ended by itself.
    // The lock is static and would stay set for the next opening if closing did not release it.
    shop->Close();
    EXPECT_FALSE(M_Shop::ButtonsLocked);
}

TEST_F(ShopTest, LockedItemsWarnAndReleaseTheLock) {
    const struct {
        int id;
        const char* toast;
    } cases[] = {{1, "Press random unlock button"},
                 {2, "Available at Level \"5\""},
                 {3, "No video"}};  // no rewarded video in the white package
    // The cases run on one shop without stepping it, so a lock left behind by one click would
    // swallow the next one and its toast.
    for (const auto& c : cases) {
        Item(0, c.id).Click();
        EXPECT_TRUE(world.log().Contains(std::string("Shop notification: ") + c.toast)) << c.id;
        EXPECT_FALSE(M_Shop::ButtonsLocked) << c.id;
    }
    // A click that finds no video must not count as a watched one.
    EXPECT_EQ(Item(0, 3).WatchedRVCount(), 0);
}

class ConnectivityCohort : public MonoBehaviour, public ICohortSource {
public:
    // Fixes the cohort for the test, so the offline rule applies whatever cohort a player would be
    // given.
    int CurrentCohort() const override { return static_cast<int>(AB::Connectivity); }
};

TEST_F(ShopTest, OfflineInTheConnectivityCohortAVideoClickSaysSoAndShowsNoVideo) {
    GameObject::Create("M_AB")->AddComponent<ConnectivityCohort>();
    auto* monitor = GameObject::Create("M_Connection")->AddComponent<M_Connection>();
    // Sets the outcome by hand, so the test needs no network and no wait for a connection check.
    monitor->lastConnectionResult = ConnectionResult::CannotReachWebsite;
    LoadRewarded();
    // Makes sure a video could be shown. Otherwise the zero count below might only mean that none
    // was loaded.
    ASSERT_TRUE(Kestrane::IsRewardedVideoAvailable());
    Item(0, 3).Click();
    EXPECT_TRUE(world.log().Contains("Shop notification: No Internet Connection"));
    EXPECT_EQ(sdk.Count("showReward"), 0);
    EXPECT_FALSE(M_Shop::ButtonsLocked);
}

TEST_F(ShopTest, WatchingTheLastVideoEquipsTheItemAndEarlierOnesCountOnTheBadge) {
    // Videos 1 and 2 move the badge to 1/3 and 2/3 and release the lock on closing. Video 3
    // completes the count and goes on to equip the item.
    for (int video = 1; video <= 3; ++video) {
        LoadRewarded();
        Item(0, 3).Click();
        ASSERT_EQ(sdk.Count("showReward"), video);
        EXPECT_TRUE(M_Shop::ButtonsLocked);
        WatchShownVideo();
        // After the third video the lock stays held, because the equip animation is still to run.
        // This compares two booleans, so it checks both outcomes in one line.
        EXPECT_EQ(M_Shop::ButtonsLocked, video == 3) << video;
        if (video < 3) {
            EXPECT_EQ(Item(0, 3).RewardedWatchStatusText->text(), fmt::format("{}/3", video));
        }
    }
    // The last video wobbles the button; the mark shows once it stands, then the icon bounces.
    EXPECT_FALSE(Item(0, 3).SelectedItemContainer->activeSelf());
    EXPECT_GT(MostLean(*Item(0, 3).transform(), 30), 1.f);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(Item(0, 3).SelectedItemContainer->activeSelf());
    EXPECT_FALSE(M_Shop::ButtonsLocked);
    // This sample falls inside the bounce. A change to the length of the wobble or to the steps
    // above moves it and can make the check fail.
    EXPECT_NE(Item(0, 3).IconContainer->transform()->localScale(), Vector3::one);
    world.StepSeconds(0.3f);
    EXPECT_EQ(Item(0, 3).IconContainer->transform()->localScale(), Vector3::one);
    EXPECT_EQ(Item(0, 3).CurrentButtonStatus, ButtonStatus::Selected);
    // Equipping by video also takes the mark from the item worn before, which stays owned.
    EXPECT_EQ(Item(0, 0).CurrentButtonStatus, ButtonStatus::Opened);
    EXPECT_EQ(PlayerPrefs::GetInt("ShopCategoryData00"), 3);
}

TEST_F(ShopTest, TheBrickPreviewShowsTheEquippedSkinInEverySlot) {
    // The built object is named differently from the prefab, so the check on "Skin1" proves that
    // this factory ran.
    Prefab skin{"Skin", [](Transform* parent) { return GameObject::Create("Skin1", parent); }};
    Item(2, 1).PreviewGameObjectPrefab = skin;
    Item(2, 1).Grant();
    shop->Open();
    Item(2, 1).Click();
    world.StepFrame();
    for (Transform* slot : shop->BlockPositions->children()) {
        // Exactly one child means that the former skin has already left the slot.
        ASSERT_EQ(slot->childCount(), 1);
        EXPECT_EQ(slot->GetChild(0)->gameObject()->name, "Skin1");
    }
    EXPECT_EQ(PlayerPrefs::GetInt("ShopCategoryData02"), 1);
    // Each brick drops in flat from above, one slot after another, and lands whole.
    const auto brick = [&](int slot) { return shop->BlockPositions->GetChild(slot)->GetChild(0); };
    // One frame after the click the last slot is still in its starting pose: no width or depth,
    // double height.
    EXPECT_EQ(brick(2)->localScale(), (Vector3{0.f, 2.f, 0.f}));
    // Late enough for the first brick to be growing and too early for the third, which shows the
    // delay between slots.
    world.StepSeconds(0.1f);
    EXPECT_GT(brick(0)->localScale().x, 0.f);
    EXPECT_EQ(brick(2)->localScale().x, 0.f);  // still waiting its turn
    world.StepSeconds(0.4f);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(brick(slot)->localScale(), Vector3::one) << slot;
        EXPECT_EQ(brick(slot)->localPosition(), Vector3::zero) << slot;
    }
}

TEST_F(ShopTest, ANewHatPreviewGrowsInWhileTheOldOneSpinsAway) {
    Prefab hat{"Hat", [](Transform* parent) {
                   GameObject* model = GameObject::Create("Hat1", parent);
                   // A scale other than 1 shows whether the preview grows back to the model's own
                   // size or merely to one.
                   model->transform()->SetLocalScale({2.f, 2.f, 2.f});
                   return model;
               }};
    Item(0, 1).PreviewGameObjectPrefab = hat;
    Item(0, 1).Grant();
    shop->Open();
    // Lets the previews of the first refresh settle, so child 0 is the one standing there now.
    world.StepSeconds(0.5f);
    Transform& holder = *Page(0).PreviewContainer;
    // A Ref turns false once its object is destroyed, which the last checks rely on. A raw pointer
    // would be left dangling.
    Ref<GameObject> old(holder.GetChild(0)->gameObject());
    Item(0, 1).Click();
    ASSERT_EQ(holder.childCount(), 1);
    Transform* model = holder.GetChild(0);
    EXPECT_EQ(model->localScale(), Vector3::zero);
    // The outgoing preview moves up to the holder's parent at once. It can then spin away while
    // the holder already contains only the new model.
    EXPECT_EQ(old->transform()->parent(), holder.parent());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(old);
    EXPECT_EQ(model->localScale(), (Vector3{2.f, 2.f, 2.f}));
}

TEST_F(ShopTest, WithAStillCameraThePreviewsLeaveTheSpinToTheirHolder) {
    ASSERT_TRUE(shop->IsStaticCamera);
    Prefab hat{"Hat", [](Transform* parent) {
                   GameObject* model = GameObject::Create("Hat1", parent);
                   // The model brings its own spin, so its absence after equipping shows that the
                   // shop removed it. Left in place, it would add to the turning of the holder.
                   model->AddComponent<RotateY>();
                   return model;
               }};
    Item(0, 1).PreviewGameObjectPrefab = hat;
    Item(0, 1).Grant();
    shop->Open();
    Item(0, 1).Click();
    world.StepFrame();
    Transform& holder = *Page(0).PreviewContainer;
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.GetChild(0)->GetComponent<RotateY>(), nullptr);
}

TEST_F(ShopTest, AnItemWithoutIconIsLoggedAndKeepsNoRule) {
    auto json = engine::Json::parse(kTable);
    // Each test parses its own copy of the table, so the erased icon affects nothing else.
    json["Categories"][0]["Items"][1].erase("Icon");
    BuildShop(json);
    EXPECT_TRUE(world.log().ContainsError(" objesinde icon boş"));
    // One item without an icon does not stop the others: its neighbour still gets its rule.
    EXPECT_EQ(Item(0, 0).CurrentButtonType, ButtonType::Random);
}

TEST_F(ShopTest, AMoneyItemTakesItsIconFromTheCatalogueAndShowsItLarger) {
    // Costume numbers above 11 are the characters; their icons are "SChar1" on.
    engine::Catalogue::Register<std::string>("SChar1", std::make_shared<std::string>("Coin"));
    auto json = engine::Json::parse(kTable);
    // 12 is the first number above 11, so this item asks for the first character icon, "SChar1".
    json["Categories"][0]["Items"][4]["Id"] = 12;
    json["Categories"][0]["Items"][4].erase("Icon");
    json["Categories"][0]["Items"][1]["ButtonType"] = "Money";  // no catalogue icon: its own
    BuildShop(json);
    // Taken by position, because the id of the fifth item is now 12.
    ShopItemButton& money = *Page(0).ShopItemButtons[4];
    EXPECT_EQ(Item(0, 1).CurrentButtonType, ButtonType::Money);
    EXPECT_EQ(Item(0, 1).IconImage->sprite, "Hat");
    EXPECT_EQ(Item(0, 1).IconAspectRatioFitter->transform()->localScale(), Vector3::one);
    EXPECT_EQ(money.CurrentButtonType, ButtonType::None);  // until the icon arrives
    // The catalogue icon arrives with the next frame, and the button gets its rule only then. Code
    // that reads the type straight after building sees None.
    world.StepFrame();
    ASSERT_EQ(money.CurrentButtonType, ButtonType::Money);
    EXPECT_EQ(money.Id, 12);
    EXPECT_EQ(money.IconImage->sprite, "Coin");
    // Only the catalogue icon is enlarged. The other money item kept the icon from the table and
    // stayed at scale one.
    EXPECT_EQ(money.IconAspectRatioFitter->transform()->localScale(), (Vector3{1.8f, 1.8f, 1.8f}));
    EXPECT_FALSE(world.log().ContainsError(" objesinde icon boş"));
    shop->Open();
    EXPECT_EQ(money.CurrentButtonStatus, ButtonStatus::Locked);
    EXPECT_TRUE(money.MoneyInfoContainer->activeSelf());
}

TEST_F(ShopTest, TheOpenButtonWorksAgainAfterTheShopClosedUnderIt) {
    GameObject* object = GameObject::Create<RectTransform>("ShopButton");
    auto* button = object->AddComponent<Button>();
    object->AddComponent<ButtonShopOpen>();
    shop->Close();
    // No frame has passed since the component was added, so it must have hooked itself to the
    // click by then.
    button->onClick.Invoke();
    EXPECT_TRUE(shop->IsShown());
    EXPECT_FALSE(button->interactable());
    shop->Close();  // the menu hides the button with the shop and shows it again
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(button->interactable());
}

}  // namespace
}  // namespace game
