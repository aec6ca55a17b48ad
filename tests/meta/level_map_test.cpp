/*
 * Builds a small level map by hand and checks how it shows progress and how its chests pay out.
 * Rows are filled by index, the islands take their look from the saved level, and some of them
 * carry a chest. A pressed chest uses queued random draws and reports to the map, which shows the
 * reward panel later and restores the view when the reward is taken. The user record and
 * PlayerPrefs are shared by all of these, so a test sets levels, flags and draws before it fills a
 * row or presses a chest.
 */
#include "meta/level_map/level_map.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/level_map/chest_behaviour.h"
#include "meta/level_map/island_container.h"
#include "meta/level_map/level_map_island.h"
#include "shell/button_base.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

GameObject* Ui(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create<RectTransform>(name, parent);
}

// The chest root goes directly under the given parent, which the refill test relies on when it
// climbs from chest to island to row. Islands keep only a pointer to this prefab, so it lives at
// namespace scope and outlasts each map.
const Prefab kChest{"Chest", [](Transform* parent) {
                        GameObject* root = Ui("Chest", parent);
                        auto* chest = root->AddComponent<ChestBehaviour>();
                        chest->renderer = root->AddComponent<Image>();
                        chest->LockObject = Ui("Lock", root->transform());
                        chest->arrow = Ui("Arrow", root->transform());
                        chest->ripple = Ui("Ripple", root->transform());
                        chest->ShineParticle = Ui("Shine", root->transform());
                        chest->CoinParticle = Ui("Coins", root->transform());
                        return root;
                    }};

const Prefab kCloud{"Cloud", [](Transform* parent) { return Ui("Cloud", parent); }};

// A map with three rows of three islands (levels 1 to 9) built by hand, over a user record.
class LevelMapTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        // Saved level 8 means that 1 to 7 are won, 8 is the current one and 9 lies ahead, so the
        // nine islands show all three states.
        data->UserData.Progress.Level = 8;
        data->UserData.Progress.Money = 0;
        GameObject* root = Ui("LevelMap");
        // The root stays inactive until every reference is set; otherwise the map and its islands
        // would be enabled with empty fields.
        root->SetActive(false);
        map = root->AddComponent<LevelMap>();
        map->CloudPrefab = &kCloud;
        map->GlobalCanvas = Ui("MapView", root->transform())->AddComponent<CanvasGroup>();
        GameObject* panel = Ui("Reward", root->transform());
        map->RewardCanvas = panel->AddComponent<CanvasGroup>();
        map->tmp = Ui("Text", panel->transform())->AddComponent<Text>();
        map->RewardImage = Ui("Image", panel->transform())->AddComponent<Image>();
        map->GemSprites = {"Small", "Medium", "Big"};
        map->GetItButton = Ui("GetIt", panel->transform())->AddComponent<ButtonBase>();
        map->RewardAnchor = Ui("Spot", root->transform())->transform();
        for (int r = 0; r < 3; ++r) {
            GameObject* row = Ui("Row", map->GlobalCanvas->transform());
            auto* container = row->AddComponent<IslandContainer>();
            for (int j = 0; j < 3; ++j) {
                GameObject* object = Ui("Island", row->transform());
                auto* island = object->AddComponent<LevelMapIsland>();
                island->Body = object->AddComponent<Image>();
                island->Circle = Ui("Circle", object->transform());
                island->LevelNumberText = Ui("Number", object->transform())->AddComponent<Text>();
                for (int d = 0; d < 2; ++d)
                    island->PathPoints.push_back(Ui("Dot", object->transform())->transform());
                island->Chest = &kChest;
                container->LevelMapIslands.push_back(island);
                islands.push_back(island);
            }
            rows.push_back(container);
        }
        root->SetActive(true);
        // Row r holds the levels 3r + 1 to 3r + 3, so r = 1 gives 4, 5 and 6. The frames that
        // follow let the map settle before a test looks at it.
        for (int r = 0; r < 3; ++r) rows[r]->SetIsland(r);
        world.StepFrames(3);
    }
    // Finds the island by the level it received in SetUp, counted from 1. After a row is refilled
    // it still returns the object in that place, whatever level it shows now.
    LevelMapIsland* Island(int level) const { return islands[level - 1]; }
    // The level must be one whose island holds a chest, 5 or 7 in this setup, as the pointer is
    // not checked. Draws have to be queued before the call, because the press settles the reward
    // at once.
    ChestBehaviour* OpenChest(int level) {
        ChestBehaviour* chest = Island(level)->chest();
        chest->OnPointerClick({});
        return chest;
    }

    UserDataManager* data = nullptr;
    LevelMap* map = nullptr;
    std::vector<IslandContainer*> rows;
    std::vector<LevelMapIsland*> islands;
};

TEST(LevelMapChests, StandOnFiveSevenAndEveryThirdLevelAfter) {
    for (int level = 1; level <= 16; ++level) {
        // After 5 and 7 the chests follow at steps of three: 7 + 3 = 10, then 13 and 16.
        const bool expected = level == 5 || level == 7 || level == 10 || level == 13 || level == 16;
        EXPECT_EQ(LevelMapIsland::HasChest(level), expected) << level;
    }
}

TEST_F(LevelMapTest, AtSavedLevelEightTheMapShowsWonIslandsThePathDrawingInAndTheCloud) {
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        LevelMapIsland* island = Island(level);
        EXPECT_EQ(island->LevelNumberText->text(), std::to_string(level));
        const Color expected = level < 8    ? map->IslandNextColor
                               : level == 8 ? map->IslandCurrentColor
                                            : map->IslandBackColor;
        EXPECT_EQ(island->Body->color, expected);
        EXPECT_EQ(island->Circle->activeSelf(), level == 8);
        // The dots belong to the island the path leaves from. Those of island 7 lead to the
        // current level and are still drawing in, so only the first dot is checked.
        EXPECT_EQ(island->PathPoints[0]->gameObject()->activeSelf(), level <= 7);
        EXPECT_EQ(island->chest() != nullptr, level == 5 || level == 7);
    }
    // The selected island is the last one won, 7, not the current one, 8. The cloud hangs on it
    // too.
    EXPECT_EQ(map->selectedLevelMapIsland.Get(), Island(7));
    ASSERT_TRUE(map->Cloud);
    EXPECT_EQ(map->Cloud->parent(), Island(7)->transform());
    EXPECT_TRUE(Island(5)->chest()->isEnabled());
    EXPECT_TRUE(Island(7)->chest()->isEnabled());
}

TEST_F(LevelMapTest, ARefilledRowDestroysTheChestsItHeld) {
    rows[1]->SetIsland(3);  // levels 10 to 12 where 4 to 6 were
    // Destroyed objects leave the world at the end of a frame, so without this step the old chest
    // of level 5 could still be found.
    world.StepFrame();
    int chests = 0;
    for (ChestBehaviour* chest : FindObjectsOfType<ChestBehaviour>()) {
        // Skips the chests of other rows, such as the one on level 7.
        if (chest->transform()->parent()->parent() != rows[1]->transform()) continue;
        ++chests;
        EXPECT_EQ(chest->lvlNum(), 10);
        // Level 10 lies beyond the saved level 8, so its chest is locked.
        EXPECT_TRUE(chest->LockObject->activeSelf());
    }
    EXPECT_EQ(chests, 1);
}

TEST_F(LevelMapTest, ACoinChestPaysAtOnceAndGetItPutsTheGreyChestBack) {
    // Marks the first chest as already opened, so that its special treatment does not replace the
    // coins drawn below.
    PlayerPrefs::SetInt("FirstChestOpen", 1);
    world.random().PushInt(0);  // a: coins
    world.random().PushInt(0);  // b
    world.random().PushInt(1);  // k: the medium pile
    ChestBehaviour* chest = OpenChest(7);
    EXPECT_EQ(PlayerPrefs::GetInt("Chest7"), 1);
    EXPECT_TRUE(map->coinSpawn());
    EXPECT_EQ(map->tmp->text(), "+100Gold");
    EXPECT_EQ(map->RewardImage->sprite, "Medium");
    // The money is booked at the press, while the panel is still hidden. The panel only appears
    // during the next 1.5 seconds.
    EXPECT_EQ(data->UserData.Progress.Money, 100);
    EXPECT_FALSE(map->RewardCanvas->gameObject()->activeSelf());
    world.StepSeconds(1.5f);
    EXPECT_TRUE(map->RewardCanvas->gameObject()->activeSelf());
    map->GetItButton->OnClickEvent.Invoke();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(map->RewardCanvas->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(map->GlobalCanvas->alpha, 1.f);
    EXPECT_EQ(chest->renderer->color, ChestBehaviour::kOpenedTint);
    EXPECT_TRUE(chest->CoinParticle->activeSelf());
    // The chest is back at its own place on the island once the reward has been taken.
    EXPECT_EQ(chest->transform()->localPosition(), Vector3::zero);
    // Opened for good: a second press only shakes it.
    chest->OnPointerClick({});
    EXPECT_EQ(data->UserData.Progress.Money, 100);
}

TEST_F(LevelMapTest, TheFirstChestGivesAnItemFromTheTossedPageOrCoinsWhenItHasNone) {
    std::vector<bool> asked;
    int granted = 0;
    // Stands in for the shop: brick skins offer one item whose grant is counted, hats offer none.
    // Each request is recorded, so the test can see which page was asked and how often.
    map->ItemSource = [&](bool brickSkins) {
        asked.push_back(brickSkins);
        return brickSkins ? std::vector<ChestItem>{{"skin_3", [&] { ++granted; }}}
                          : std::vector<ChestItem>{};
    };
    // A high first draw leads to an item, where the 0 of the coin test led to coins. The second
    // draw picks the page by being odd or even, and the third picks the candidate.
    world.random().PushInt(9999);  // a
    world.random().PushInt(1);     // b odd: brick skins
    world.random().PushInt(0);     // the only candidate
    OpenChest(5);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(map->coinSpawn());
    EXPECT_EQ(map->RewardImage->sprite, "skin_3");
    EXPECT_EQ(map->tmp->text(), "");
    world.StepSeconds(1.5f);
    map->GetItButton->OnClickEvent.Invoke();
    world.random().PushInt(9999);
    world.random().PushInt(2);  // even: hats, of which there are none
    // With no hat to give, the third draw chooses a pile of coins instead: 2 pays 150, where 1
    // paid 100 in the coin test.
    world.random().PushInt(2);  // k
    OpenChest(7);
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    EXPECT_TRUE(map->coinSpawn());
    // All 150 coins come from the second chest; the first gave its item and no money.
    EXPECT_EQ(data->UserData.Progress.Money, 150);
}

TEST_F(LevelMapTest, LeavingTheMapBeforeTheRewardPanelLeavesItWholeOnReturn) {
    PlayerPrefs::SetInt("FirstChestOpen", 1);
    ChestBehaviour* chest = OpenChest(5);
    // Half a second is too early for the panel, so the map is hidden while the reward is still on
    // its way.
    world.StepSeconds(0.5f);
    map->gameObject()->SetActive(false);
    world.StepSeconds(2.f);
    map->gameObject()->SetActive(true);
    world.StepFrames(3);
    // The interrupted reward must not stay pending, or the returned map would remain dimmed with
    // no panel to close.
    EXPECT_FALSE(map->rewardPending());
    EXPECT_FLOAT_EQ(map->GlobalCanvas->alpha, 1.f);
    EXPECT_FALSE(map->RewardCanvas->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("FirstChestOpen"), 1);
    world.StepSeconds(0.5f);
    EXPECT_EQ(chest->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(chest->renderer->color, ChestBehaviour::kOpenedTint);
}

TEST_F(LevelMapTest, ALockedChestRefusesWithAShake) {
    data->UserData.Progress.Level = 6;
    // The row is filled with the same index again so that its chests are judged by the lowered
    // saved level.
    rows[2]->SetIsland(2);  // levels 7 to 9 again, chest 7 now out of reach
    ChestBehaviour* chest = Island(7)->chest();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->LockObject->activeSelf());
    chest->OnPointerClick({});
    // A tenth of a second falls in the middle of the shake, while the chest is still tilted.
    world.StepSeconds(0.1f);
    EXPECT_NE(chest->transform()->localEulerAngles(), Vector3::zero);
    EXPECT_EQ(PlayerPrefs::GetInt("Chest7"), 0);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(map->rewardPending());
}

}  // namespace
}  // namespace game
