/*
 * Tests the city screen, where coins buy one step after another and each step raises a stage,
 * together with the forced first upgrade. Make stores the money and the step, builds a whole city
 * by hand and activates it; a test then invokes the buttons' click events and steps the world
 * through the purchase animation. The results are read from three places: the money in the user
 * record, the step in PlayerPrefs and the interface of the CityManager. Make has to come first in
 * a test, because it fills in root and city, and an old city has to be destroyed before Make is
 * called again.
 */
#include "meta/city/city_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/city/upgrade_button_force.h"
#include "shell/button_base.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

GameObject* Ui(const char* name, Transform* parent = nullptr) {
    return GameObject::Create<RectTransform>(name, parent);
}

// A city of 28 steps whose step s + 1 costs 100 + 10 s, over a user record.
class CityTest : public engine::testing::WorldTest {
protected:
    // The level is set to 4 here, above the level 3 at which the first upgrade is forced. The test
    // of that rule sets its own.
    void SetUp() override {
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        data->UserData.Progress.Level = 4;
    }

    // Builds a city that starts with the given money and stored step. Both are written before the
    // city is activated, so that it starts up from them.
    CityManager* Make(int money, int step = 0) {
        data->UserData.Progress.Money = money;
        PlayerPrefs::SetInt("Step", step);
        root = GameObject::Create("City");
        // Kept inactive while the references are filled in, so the CityManager doesn't start up
        // half wired. Activating the root and stepping one frame at the end sets it going.
        root->SetActive(false);
        city = root->AddComponent<CityManager>();
        // Runs to kProgressSteps inclusive: 28 steps need 29 stages, the first being the city
        // before any purchase, but only 28 prices.
        for (int s = 0; s <= CityManager::kProgressSteps; ++s) {
            GameObject* stage = GameObject::Create("Stage", root->transform());
            GameObject* fresh = GameObject::Create("New", stage->transform());
            GameObject::Create("Piece", fresh->transform());
            city->parts.push_back(stage);
            // Pairs the stage before this one with this stage's new part. Stage 0 has none before
            // it and gets an empty reference.
            city->levelInfos.push_back({s > 0 ? city->parts[s - 1] : Ref<GameObject>(), fresh});
            // The index is the step the player is on: prices[0] = 100 buys step 1 and prices[27] =
            // 370 buys step 28.
            if (s < CityManager::kProgressSteps) city->prices.push_back(100 + 10 * s);
        }
        city->FirstCamera = GameObject::Create("FirstCamera", root->transform());
        city->FirstCamera2 = GameObject::Create("FirstCamera2", root->transform());
        GameObject* hud = Ui("Hud", root->transform());
        city->cg = hud->AddComponent<CanvasGroup>();
        const auto text = [&](const char* name) {
            return Ui(name, hud->transform())->AddComponent<Text>();
        };
        city->MoneyText = text("Money");
        city->Price = text("Price");
        city->Price2 = text("Price2");
        city->LvlText = text("Lvl");
        city->RectTransformFillText = text("FillText");
        city->RectTransformFill =
            static_cast<RectTransform*>(Ui("Fill", hud->transform())->transform());
        GameObject* upgrade = Ui("Upgrade", hud->transform());
        // The order of these children matters: the tests look up the affordable look as child 0
        // and the too dear one as child 1, so the caption has to be added after them.
        Ui("Affordable", upgrade->transform());
        Ui("TooDear", upgrade->transform());
        city->ButtonText = Ui("Caption", upgrade->transform())->AddComponent<Text>();
        city->Upgradebutton = upgrade->AddComponent<ButtonBase>();
        city->PlayButton = Ui("Play", hud->transform())->AddComponent<ButtonBase>();
        root->SetActive(true);
        world.StepFrame();
        return city;
    }
    /// Clicks upgrade and waits for the whole purchase, animations included.
    void Buy() {
        city->Upgradebutton->OnClickEvent.Invoke();
        // Longer than the 4.25 s at which the purchase's last animation ends, so the city is ready
        // for another purchase afterwards.
        world.StepSeconds(4.5f);
    }
    // Reads the stage's own flag, so the answer doesn't depend on whether the root is active.
    bool Shown(int stage) const { return city->parts[stage]->activeSelf(); }

    UserDataManager* data = nullptr;
    GameObject* root = nullptr;
    CityManager* city = nullptr;
};

TEST(CityProgressText, CountsOutOfAThousandRoundedUp) {
    for (auto [step, text] : {std::pair{0, "0 / 1000"},
                              {1, "36 / 1000"},
                              {2, "72 / 1000"},
                              {14, "500 / 1000"},
                              {27, "965 / 1000"},
                              {28, "1000 / 1000"}})
        EXPECT_EQ(CityManager::ProgressText(step), text) << step;
}

TEST_F(CityTest, APurchaseTakesThePriceSavesTheStepAtOnceAndRaisesTheNextStage) {
    Make(150);
    EXPECT_EQ(city->ButtonText->text(), "UPGRADE 1");
    EXPECT_EQ(city->Price->text(), "100");
    EXPECT_TRUE(city->Upgradebutton->transform()->GetChild(0)->gameObject()->activeSelf());
    // The city closes itself within the click, before a frame has passed, so a second click can't
    // start another purchase.
    city->Upgradebutton->OnClickEvent.Invoke();
    EXPECT_FALSE(city->IsAvailable());
    EXPECT_FALSE(city->cg->blocksRaycasts);
    world.StepSeconds(0.55f);
    // Saved before the animation runs.
    EXPECT_EQ(data->UserData.Progress.Money, 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Step"), 1);
    // The interface is back (faded in at 3.95 s) but takes no press until the fill ends (4.25 s).
    world.StepSeconds(3.5f);
    EXPECT_FLOAT_EQ(city->cg->alpha, 1.f);
    EXPECT_FALSE(city->cg->blocksRaycasts);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(city->IsAvailable());
    EXPECT_TRUE(city->cg->blocksRaycasts);
    EXPECT_FLOAT_EQ(city->cg->alpha, 1.f);
    EXPECT_EQ(city->LvlText->text(), "1");
    EXPECT_EQ(city->RectTransformFillText->text(), "36 / 1000");
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(city->MoneyText->text(), "50");
    // 50 coins don't cover the next 110: the click does nothing.
    EXPECT_TRUE(city->Upgradebutton->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(city->Upgradebutton->Enable);
    // The event is invoked directly although the button's Enable is false, and neither the step
    // nor the money may change.
    city->Upgradebutton->OnClickEvent.Invoke();
    world.StepSeconds(1.f);
    EXPECT_EQ(PlayerPrefs::GetInt("Step"), 1);
    EXPECT_EQ(data->UserData.Progress.Money, 50);
}

TEST_F(CityTest, TheStepReachingFourteenSwitchesCamerasAndKeepsThePreviousStageShown) {
    // Step 13 is the last one seen by the first camera. The purchase costs 100 + 130 = 230, so
    // money is no limit here.
    Make(10000, 13);
    EXPECT_EQ(city->activeFirstCamera, city->FirstCamera);
    Buy();
    EXPECT_EQ(city->StepCount(), 14);
    EXPECT_EQ(city->activeFirstCamera, city->FirstCamera2);
    EXPECT_TRUE(city->FirstCamera2->activeSelf());
    // In the purchase from stage 0 the old stage was hidden; at this step both the old and the new
    // one stay.
    EXPECT_TRUE(Shown(13));
    EXPECT_TRUE(Shown(14));
    EXPECT_EQ(city->RectTransformFillText->text(), "500 / 1000");
}

TEST_F(CityTest, AtTheLastStepNothingIsLeftToBuyAndThePriceStaysInTheTable) {
    Make(100000, 27);
    Buy();
    EXPECT_EQ(city->StepCount(), 28);
    EXPECT_EQ(city->RectTransformFillText->text(), "1000 / 1000");
    world.StepFrame();
    EXPECT_EQ(city->ButtonText->text(), "YETER");
    EXPECT_EQ(city->Price->text(), "");
    // Step 28 would index one past the table, whose last entry is 27, so the price stays at that
    // entry, 370.
    EXPECT_EQ(city->CurrentPrice(), city->prices.back());
    EXPECT_FALSE(city->Upgradebutton->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(city->Upgradebutton->transform()->GetChild(1)->gameObject()->activeSelf());
    const int money = data->UserData.Progress.Money;
    city->Upgradebutton->OnClickEvent.Invoke();
    world.StepSeconds(1.f);
    EXPECT_EQ(data->UserData.Progress.Money, money);
    // A stored step beyond the city is read as its last.
    Destroy(root);
    world.StepFrame();
    Make(0, 99);
    EXPECT_EQ(city->StepCount(), 28);
}

TEST_F(CityTest, LeavingTheTabMidPurchaseKeepsThePurchaseAndGivesTheInterfaceBack) {
    Make(500);
    city->Upgradebutton->OnClickEvent.Invoke();
    // One second is after the purchase was saved and before the interface fades back in at 3.95 s,
    // so the city is left with its interface shut.
    world.StepSeconds(1.f);
    root->SetActive(false);
    // Longer than a whole purchase, all of it spent inactive. Coming back has to show the bought
    // stage and open the interface without the rest of the animation.
    world.StepSeconds(5.f);
    root->SetActive(true);
    world.StepFrame();
    EXPECT_EQ(PlayerPrefs::GetInt("Step"), 1);
    EXPECT_EQ(data->UserData.Progress.Money, 400);
    EXPECT_TRUE(city->IsAvailable());
    EXPECT_TRUE(city->cg->blocksRaycasts);
    EXPECT_FLOAT_EQ(city->cg->alpha, 1.f);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(city->RectTransformFillText->text(), "36 / 1000");
    // A further purchase shows that the interrupted one left nothing stuck: 400 coins cover the
    // 110 for step 2.
    Buy();
    EXPECT_EQ(PlayerPrefs::GetInt("Step"), 2);
}

TEST_F(CityTest, PlayStoresFirstMetaAndCanBeClickedOnce) {
    Make(0);
    city->PlayButton->OnClickEvent.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("FirstMeta"), 1);
    EXPECT_FALSE(city->PlayButton->Enable);
}

// Forcing needs both conditions, level 3 and enough money for the first step. The second row has
// 110 coins, enough for the usual 100 but not for the 120 set in this city, so the price has to
// come from the city's own table.
TEST_F(CityTest, TheFirstUpgradeIsForcedAtLevelThreeWhenTheFirstStepIsAffordable) {
    struct Case {
        const char* name;
        int level;
        int money;
        int firstPrice;
        bool forced;
    };
    for (const Case& row : {Case{"level 3 who can pay", 3, 120, 120, true},
                            Case{"level 3 short of the real price", 3, 110, 120, false},
                            Case{"level 4", 4, 500, 100, false}}) {
        SCOPED_TRACE(row.name);
        data->UserData.Progress.Level = row.level;
        Make(row.money);
        // Overwritten after Make, which fills the table with its own prices, and before the holder
        // is activated and the decision falls.
        city->prices[0] = row.firstPrice;
        GameObject* holder = Ui("Force", root->transform());
        // Inactive until the fields are set, for the same reason as the city's root.
        holder->SetActive(false);
        auto* force = holder->AddComponent<UpgradeButtonForce>();
        force->MainCanvasGroup = city->cg;
        auto* own = holder->AddComponent<CanvasGroup>();
        own->SetEnabled(false);
        force->ButtonCanvasGroup = own;
        force->PlayButton = city->PlayButton;
        // Counted before the component is activated, so that the count after the click shows
        // whether it took its own handler off the button again.
        const size_t handlers = city->PlayButton->OnClickEvent.Count();
        holder->SetActive(true);
        EXPECT_EQ(force->IsForcing(), row.forced);
        EXPECT_EQ(city->cg->blocksRaycasts, !row.forced);
        EXPECT_EQ(own->enabled(), row.forced);
        if (row.forced) {
            EXPECT_FLOAT_EQ(city->cg->alpha, UpgradeButtonForce::kDimmedAlpha);
            // The click on the play button ends the forcing: the main group takes presses again
            // and the button's own group is switched off.
            city->PlayButton->OnClickEvent.Invoke();
            EXPECT_TRUE(city->cg->blocksRaycasts);
            EXPECT_FALSE(own->enabled());
            EXPECT_EQ(city->PlayButton->OnClickEvent.Count(), handlers);
        }
        Destroy(root);
        world.StepFrame();
    }
}

}  // namespace
}  // namespace game
