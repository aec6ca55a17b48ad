// ShopTest: a shop over a small item table, built the way the scene builds it: pages with a grid,
// a preview holder and the random-unlock bar, buttons with every display part, a user record.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_ad_manager.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/shop/button_free_money.h"
#include "meta/shop/button_random_unlock.h"
#include "meta/shop/m_shop.h"
#include "shell/user_data_manager.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/support/test_world.h"

namespace game::testing {

// Page, Item and RandomUnlock read the pages the shop has built, so they work only once BuildShop
// has stepped its frame. A test that needs other data calls BuildShop again with its own JSON,
// which points `shop` at a second M_Shop, and the helpers follow that pointer.
class ShopTest : public engine::testing::WorldTest {
protected:
    // Hats: 0 Random, 1 Random, 2 LevelNumber, 3 Rewarded (3 videos), 4 Money. Costumes ladder:
    // 0, 2, 3, then 1 each, so item 2 of any page opens after 5 levels won. Bricks: 0 .. 3 Random.
    static constexpr const char* kTable = R"({
      "PurchaseMoneys": [100, 200, 300], "FreeMoney": 50,
      "Categories": [
        {"PlayerPrefsName": "ShopCategoryData00", "Name": "HATS", "Items": [
          {"Id": 0, "ButtonType": "Random", "Icon": "Hat"},
          {"Id": 1, "ButtonType": "Random", "Icon": "Hat"},
          {"Id": 2, "ButtonType": "LevelNumber", "Icon": "Hat", "ActivationRewardedCount": 2},
          {"Id": 3, "ButtonType": "Rewarded", "Icon": "Hat", "ActivationRewardedCount": 3},
          {"Id": 4, "ButtonType": "Money", "Icon": "Hat"}]},
        {"PlayerPrefsName": "ShopCategoryData01", "Name": "COSTUMES", "Items": [
          {"Id": 0, "ButtonType": "Random", "Icon": "Shirt", "ActivationLevelCount": 0},
          {"Id": 1, "ButtonType": "Random", "Icon": "Shirt", "ActivationLevelCount": 2},
          {"Id": 2, "ButtonType": "Random", "Icon": "Shirt", "ActivationLevelCount": 3},
          {"Id": 3, "ButtonType": "Random", "Icon": "Shirt", "ActivationLevelCount": 1},
          {"Id": 4, "ButtonType": "Random", "Icon": "Shirt", "ActivationLevelCount": 1}]},
        {"PlayerPrefsName": "ShopCategoryData02", "Name": "BRICKS", "Items": [
          {"Id": 0, "ButtonType": "Random", "Icon": "Brick"},
          {"Id": 1, "ButtonType": "Random", "Icon": "Brick"},
          {"Id": 2, "ButtonType": "Random", "Icon": "Brick"},
          {"Id": 3, "ButtonType": "Random", "Icon": "Brick"}]}]})";

    // The order matters. The fake SDK is set before the dispatcher and the ad core are asked for,
    // so whatever they do when created meets the fake, and the user record exists before the shop
    // that works with it is built.
    void SetUp() override {
        QVAdInnerCore::ResetSharedState();
        VantorAdManager::SetSdk(&sdk);
        VantorMainThreadDispatcher::Instance();
        QVAdInnerCore::Instance();
        user = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        BuildShop(engine::Json::parse(kTable));
    }
    // The ad manager is handed the address of `sdk`, a member of this fixture, so it is cleared
    // before that member is destroyed. The time scale is global and would otherwise carry over
    // into the next test.
    void TearDown() override {
        VantorAdManager::SetSdk(nullptr);
        Time::SetTimeScale(1.f);
    }

    void BuildShop(const engine::Json& json) {
        const ShopTable table = ShopTable::FromJson(json);
        GameObject* object = GameObject::Create<RectTransform>("M_Shop");
        // The object stays inactive while its fields are filled in, so the shop does not start on
        // half-set references. Activating it earlier would let it build pages without their
        // prefabs.
        object->SetActive(false);
        shop = object->AddComponent<M_Shop>();
        shop->ShopCategoryDatas = table.Categories;
        shop->ShopCanvasGameObject =
            GameObject::Create<RectTransform>("Canvas", object->transform());
        shop->SCPageContainer = shop->ShopCanvasGameObject->transform();
        shop->BlockPositions = GameObject::Create("Blocks", object->transform())->transform();
        // Three slots, so a brick preview is expected three times. The preview test reads slots 0
        // to 2 by index.
        for (int i = 0; i < 3; ++i) GameObject::Create("Slot", shop->BlockPositions.Get());
        shop->TotalMoneyText =
            GameObject::Create<RectTransform>("Money", shop->SCPageContainer.Get())
                ->AddComponent<Text>();
        GameObject::Create<RectTransform>("CoinIcon", shop->TotalMoneyText->transform());
        // A prefab here is a name and a factory. The factory builds a fresh object under the
        // parent it is given and returns the root, so two pages never share parts.
        shop->SCPagePrefab = {
            "Page", [](Transform* parent) {
                GameObject* root = GameObject::Create<RectTransform>("Page", parent);
                auto* page = root->AddComponent<SCPage>();
                page->ItemContentGLG =
                    GameObject::Create<RectTransform>("Grid", root->transform())->transform();
                page->ItemContainer = static_cast<RectTransform*>(
                    GameObject::Create<RectTransform>("Items", root->transform())->transform());
                page->PreviewContainer =
                    GameObject::Create("Preview", root->transform())->transform();
                return root;
            }};
        shop->ShopItemButtonPrefab = {
            "Item", [](Transform* parent) {
                GameObject* root = GameObject::Create<RectTransform>("Item", parent);
                auto* b = root->AddComponent<ShopItemButton>();
                b->CurrentButton = root->AddComponent<Button>();
                // Captures the root pointer by value and hangs each part directly below the
                // button, so every part can be shown or hidden without touching its siblings.
                const auto part = [root](const char* name) {
                    return GameObject::Create<RectTransform>(name, root->transform());
                };
                b->SelectedItemContainer = part("Selected");
                b->IconContainer = part("Icon");
                // Three nested objects keep three effects apart: the outer container turns and
                // bounces on equipping, the fitter carries the larger scale of a catalogue icon,
                // and the image holds the sprite.
                GameObject* fit =
                    GameObject::Create<RectTransform>("IconFit", b->IconContainer->transform());
                b->IconAspectRatioFitter = fit->AddComponent<AspectRatioFitter>();
                b->IconImage = GameObject::Create<RectTransform>("IconImage", fit->transform())
                                   ->AddComponent<Image>();
                b->QuestionMarkContainer = part("Question");
                b->RewarderInfoContainer = part("Videos");
                // The text sits on the container itself, so hiding the container hides the badge
                // with it. The level text below follows the same pattern.
                b->RewardedWatchStatusText = b->RewarderInfoContainer->AddComponent<Text>();
                b->ActivationLevelNumberInfoContainer = part("Level");
                b->ActivationLevelNumberInfoText =
                    b->ActivationLevelNumberInfoContainer->AddComponent<Text>();
                b->MoneyInfoContainer = part("Money");
                return root;
            }};
        shop->RandomUnlockAndRWMoneyContainerPrefab = {
            "Bar", [prices = table.PurchaseMoneys, free = table.FreeMoney](Transform* parent) {
                GameObject* root = GameObject::Create<RectTransform>("Bar", parent);
                GameObject* random = GameObject::Create<RectTransform>("Random", root->transform());
                auto* unlock = random->AddComponent<ButtonRandomUnlock>();
                unlock->PurchaseMoneys = prices;
                unlock->CurrentButton = random->AddComponent<Button>();
                unlock->PurchaseMoneyText = random->AddComponent<Text>();
                GameObject* money = GameObject::Create<RectTransform>("Free", root->transform());
                auto* freeMoney = money->AddComponent<ButtonFreeMoney>();
                freeMoney->RewardMoney = free;
                freeMoney->CurrentButton = money->AddComponent<Button>();
                return root;
            }};
        shop->ScatteredMoneyPrefab = {"Coin", [](Transform* parent) {
                                          return GameObject::Create<RectTransform>("Coin", parent);
                                      }};
        shop->QuestionMarkPrefab = {"Question", [](Transform* parent) {
                                        return GameObject::Create("QuestionMark", parent);
                                    }};
        // Runs after the fixture's own wiring and before activation, so an override can add or
        // replace any field above and the pages built on the first frame already see it.
        Decorate();
        object->SetActive(true);
        world.StepFrame();  // Start builds the pages, hidden
        // Opening comes after the frame because the pages exist only from then on. It also brings
        // the buttons up to date, which is why tests call Open again after changing saved keys or
        // the level.
        shop->Open();
    }

    /// Adds to the shop before it starts.
    virtual void Decorate() {}

    // Pages stand in the order of the table: 0 hats, 1 costumes, 2 bricks. An index outside them
    // throws instead of reading past the list.
    SCPage& Page(int index) { return *shop->CurrentSCPages.at(static_cast<std::size_t>(index)); }
    // The id must exist on the page, since the result is dereferenced unchecked. A test that
    // changes an item's Id takes the button by position from ShopItemButtons instead.
    ShopItemButton& Item(int page, int id) { return *Page(page).FindButton(id); }
    ButtonRandomUnlock& RandomUnlock(int page) {
        return *Page(page).GetComponentInChildren<ButtonRandomUnlock>(true);
    }
    /// Degrees a part leans about z, either way.
    static float Lean(const Transform& part) {
        // The angle is read as 0 to 360, so a lean of -5 degrees arrives as 355. 355 - 360 = -5,
        // and the absolute value gives 5.
        const float z = part.localEulerAngles().z;
        return std::abs(z > 180.f ? z - 360.f : z);
    }
    /// The most it leans over the next `frames` frames.
    float MostLean(const Transform& part, int frames) {
        // Samples after each step, so the pose before the first step is not counted and a peak
        // between two frames can be missed slightly. Zero frames give 0.
        float most = 0.f;
        for (int frame = 0; frame < frames; ++frame) {
            world.StepFrame();
            most = std::max(most, Lean(part));
        }
        return most;
    }
    // Changes the record only. Labels and buttons are not refreshed from here.
    void SetMoney(int money) { user->UserData.Progress.Money = money; }
    /// A rewarded video ready in the ad core, as the test SDK reports it.
    void LoadRewarded() {
        // The flag goes up before the callback, so a listener that asks the SDK at once finds the
        // video ready. The frame lets work queued by the callback run.
        sdk.rewardReady = true;
        VantorAdManager::m_SetRewardListener->onAdLoaded();
        world.StepFrame();
    }
    /// The SDK's answers to a shown video, watched to the end.
    void WatchShownVideo() {
        // The answers come in the order of a video watched to its end, with a frame after each one
        // so that they are handled separately. Without the reward answer this would be a video
        // closed early.
        for (auto answer : {&SetRewardListener::onAdShow, &SetRewardListener::onAdReward,
                            &SetRewardListener::onAdClosed}) {
            (VantorAdManager::m_SetRewardListener.get()->*answer)();
            world.StepFrame();
        }
    }

    FakeAdSdk sdk;
    // The fixture does not own this object or the shop. Both are created as game objects, and
    // nothing here deletes them.
    UserDataManager* user = nullptr;
    M_Shop* shop = nullptr;
};

}  // namespace game::testing
