/*
 * Checks the panel shown at the end of a match against a small arena of one hero and two enemies.
 * SetUp leaves the panel inactive; each test settles the standings and then activates it, and the
 * rows, the button and the reward are there as soon as that call returns. A hero in first place
 * gets the win button, a tied one the fail button and coins.
 */
#include "meta/hud/game_tied_list.h"

#include <gtest/gtest.h>

#include "arena/actors/enemy.h"
#include "arena/castles/castle.h"
#include "engine/core/game_object.h"
#include "shell/game_data_manager.h"
#include "shell/user_data_manager.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

// A level with the hero and two enemies, and a six-row panel with both buttons hidden.
class GameTiedListTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        gameManager->gameObject()->AddComponent<GameDataManager>();
        level = MakeLevel([&](Level& made, Transform* root) {
            MakePlayerSide(made, root, {0, 0, 10}, {0, 0, 14});
            for (int i = 0; i < 2; ++i)
                MakeEnemy(made, root, {static_cast<float>(i * 6), 0, -8},
                          {static_cast<float>(i * 6), 0, -12});
        });
        world.StepFrames(2);
        GameObject* object = GameObject::Create("GameTiedList");
        // Activation is what the tests trigger, so the rows and buttons are wired while it is off.
        object->SetActive(false);
        panel = object->AddComponent<GameTiedList>();
        for (int i = 0; i < GameTiedList::kRows; ++i)
            panel->slots.push_back({GameObject::Create("Name")->AddComponent<Text>(),
                                    GameObject::Create("Level")->AddComponent<Text>(),
                                    GameObject::Create("Row")});
        panel->WinButton = GameObject::Create("Win");
        panel->FailButton = GameObject::Create("Fail");
        panel->WinButton->SetActive(false);
        panel->FailButton->SetActive(false);
    }

    UserDataManager* data = nullptr;
    Level* level = nullptr;
    GameTiedList* panel = nullptr;
};

TEST_F(GameTiedListTest, HeroFirstShowsTheWinButtonWithoutCoins) {
    // Enough to put the hero ahead of both enemies.
    level->PlayerCastle->StackCount = 40.f;
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(panel->WinButton->activeSelf());
    EXPECT_FALSE(panel->FailButton->activeSelf());
    EXPECT_EQ(data->UserData.Progress.Money, 0);
    // Three contestants take rows 0 to 2, so row 3 is the first hidden one.
    EXPECT_TRUE(panel->slots[2].objectSelf->activeSelf());
    EXPECT_FALSE(panel->slots[3].objectSelf->activeSelf());
}

TEST_F(GameTiedListTest, ATiedHeroGetsTheFailButtonAndTheCoinsAreSavedAtOnce) {
    // No stack counts are changed, so the hero is level with the enemies.
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(panel->FailButton->activeSelf());
    EXPECT_TRUE(gameManager->GameEnd);
    EXPECT_EQ(data->UserData.Progress.Money, 50);
    // Reads the record back from storage; the 50 in memory alone would not show that it was saved.
    const auto stored = data->_prefsManager.LoadUserData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Progress.Money, 50);
}

}  // namespace
}  // namespace game
