// The tutorial's steps in order as a scripted player goes through them: collect, pour, fight.
#include "arena/tutorial/tutorial_controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "tests/arena/arena_fixture.h"

namespace game::testing {
namespace {

// Builds a small arena around an inactive tutorial object, wires the references it needs and then
// wakes it. The world, hero and game manager used here come from the base fixture.
class TutorialTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Seeded with 1 so that the 0 read back in the test proves the tutorial wrote it, not that
        // the key was already clear.
        PlayerPrefs::SetInt("FirstCastle", 1);
        level = MakeLevel([&](Level& made, Transform* root) {
            MakePlayerSide(made, root, {0, 0, 0}, {0, 0, 6});
            MakePileRig(made, root);
            foe = MakeEnemy(made, root, {0, 0, -10}, {0, 0, -14});
            made.Enemies.clear();  // the tutorial's enemy joins only in the fight
            // The castle is switched off separately from its fighter, and the fight step has to
            // bring both back.
            foe->Castles[0]->gameObject()->SetActive(false);
            foe->gameObject()->SetActive(false);
        });
        hud = GameObject::Create<RectTransform>("InGameUI");
        rowName = GameObject::Create<RectTransform>("Row", hud->transform())->AddComponent<Text>();
        rowName->gameObject()->SetActive(false);
        GameObject* object = GameObject::Create("Tutorial");
        // Kept inactive while the fields below are filled, so the controller does not start up
        // with null references. Anything it reads at start-up has to be set before the object is
        // activated.
        object->SetActive(false);
        tutorial = object->AddComponent<TutorialController>();
        tutorial->Enemy = foe;
        tutorial->EnemyCastle = foe->Castles[0];
        for (const char* name : {"Guide0", "Guide1"})
            tutorial->TutSequences.emplace_back(GameObject::Create(name, object->transform()));
        // The first guide stays active and the second starts hidden, so the move to the pour step
        // shows as a swap of the two.
        tutorial->TutSequences[1]->SetActive(false);
        tutorial->CastleCamera = GameObject::Create("CastleCamera", object->transform());
        tutorial->EnemyCamera = GameObject::Create("EnemyCamera", object->transform());
        tutorial->CastleCamera->SetActive(false);
        tutorial->EnemyCamera->SetActive(false);
        tutorial->tmp = GameObject::Create<RectTransform>("Line")->AddComponent<Text>();
        tutorial->InGameUI = hud;
        tutorial->EnemyRowName = rowName;
        tutorial->EnemyName = "Rival";
        object->SetActive(true);
        world.StepFrame();
        // Checked after the first frame, so a castle the hero has already been given is not added
        // twice.
        if (hero->Castles.empty()) hero->Castles.emplace_back(level->PlayerCastle);
    }
    // The time scale is global and the test leaves it at 0.25, which would slow down whatever runs
    // next in the same process.
    void TearDown() override { Time::SetTimeScale(1.f); }

    // Tops the hero's stack up to the given total rather than adding that many, then steps a frame
    // so the tutorial can react. Carry(16) followed by Carry(17) adds one brick the second time. A
    // total below the current stack removes nothing.
    void Carry(std::size_t bricks) {
        while (hero->BackStack.size() < bricks)
            hero->BackStack.emplace_back(Instantiate(BrickPrefab())->GetComponent<Block>());
        world.StepFrame();
    }
    // The fixture puts no CanvasGroup on the HUD itself, so this relies on one being there once
    // SetUp has run.
    float HudAlpha() const { return hud->GetComponent<CanvasGroup>()->alpha; }

    Level* level = nullptr;
    Enemy* foe = nullptr;
    GameObject* hud = nullptr;
    Text* rowName = nullptr;
    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialTest, AScriptedPlayerGoesThroughTheStepsInOrder) {
    EXPECT_EQ(tutorial->TutorialSteps, TutorialController::kCollectStep);
    EXPECT_EQ(HudAlpha(), 0.f);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstCastle", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstBalista", -1), 0);

    // Sixteen and seventeen sit on either side of the limit: the first must leave the step alone,
    // the second must end it.
    Carry(16);
    EXPECT_EQ(tutorial->TutorialSteps, TutorialController::kCollectStep);
    Carry(17);
    EXPECT_EQ(tutorial->TutorialSteps, TutorialController::kPourStep);
    EXPECT_FALSE(tutorial->TutSequences[0]->activeSelf());
    EXPECT_TRUE(tutorial->TutSequences[1]->activeSelf());
    EXPECT_EQ(tutorial->tmp->text(), "Drop Them in to Castle!");
    // The castle camera is sampled after one second, when it must still be on, and after two, when
    // it must be off again.
    world.StepSeconds(1.f);
    EXPECT_TRUE(tutorial->CastleCamera->activeSelf());
    world.StepSeconds(1.f);
    EXPECT_FALSE(tutorial->CastleCamera->activeSelf());

    // The enemy counts for nothing before the fight: no win, no row.
    EXPECT_EQ(level->EnemyCount, 0);
    // One castle level is not enough. The fight begins at index 2, and the checks here make sure
    // nothing of it leaks out early.
    level->PlayerCastle->castleIndex = 1;
    world.StepFrame();
    EXPECT_EQ(tutorial->TutorialSteps, TutorialController::kPourStep);
    EXPECT_FALSE(rowName->gameObject()->activeSelf());
    EXPECT_EQ(gameManager->Result(), "Running");

    level->PlayerCastle->castleIndex = 2;
    world.StepFrame();
    EXPECT_EQ(tutorial->TutorialSteps, TutorialController::kFightStep);
    EXPECT_EQ(level->EnemyCount, 1);
    EXPECT_TRUE(foe->gameObject()->activeSelf());
    EXPECT_TRUE(foe->Castles[0]->gameObject()->activeSelf());
    EXPECT_EQ(level->Enemies.size(), 1u);
    EXPECT_EQ(HudAlpha(), 1.f);
    EXPECT_TRUE(rowName->gameObject()->activeSelf());
    EXPECT_EQ(rowName->text(), "Rival");
    EXPECT_EQ(foe->leaderBoardElements.NameTmp.Get(), rowName);
    EXPECT_EQ(tutorial->tmp->text(), "Defeat Your Enemy !");
    world.StepSeconds(1.f);
    EXPECT_TRUE(tutorial->EnemyCamera->activeSelf());
    // Three seconds after the fight began in all, one more than the castle camera was given.
    world.StepSeconds(2.f);
    EXPECT_FALSE(tutorial->EnemyCamera->activeSelf());

    // The last step is set at once, even with the win's slow motion under way.
    level->EnemyCount = 0;
    Time::SetTimeScale(0.25f);
    world.StepFrame();
    EXPECT_EQ(tutorial->TutorialSteps, TutorialController::kDoneStep);
    EXPECT_EQ(tutorial->tmp->text(), "Congratulations!");
    // Its second is game time: four real seconds at a quarter speed.
    world.StepSeconds(3.6f);
    EXPECT_EQ(tutorial->tmp->text(), "Congratulations!");
    // The first wait is 3.6 x 0.25 = 0.9 game seconds, so the line still stands. This one brings
    // the total to 4.2 x 0.25 = 1.05, just past the second.
    world.StepSeconds(0.6f);
    EXPECT_EQ(tutorial->tmp->text(), "");
}

}  // namespace
}  // namespace game::testing
