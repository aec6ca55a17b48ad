// The enemy's choices of destination and attack phases, and the hero's stick controller.
#include <gtest/gtest.h>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "engine/input/finger_events.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "tests/scenes/world/brick_loop_fixture.h"

namespace game::testing {
namespace {

class EnemyAiTest : public BrickLoopTest {
protected:
    Enemy* MakeFoe(Level& level, const Vector3& at) {
        Enemy* enemy = MakeFighter("Foe", at);
        enemy->agent = enemy->gameObject()->AddComponent<NavMeshAgent>();
        enemy->Castles.emplace_back(MakeCastle(nullptr, {10, 0, 10}));
        enemy->Hero = hero;
        level.Enemies.emplace_back(enemy);
        return enemy;
    }
};

TEST_F(EnemyAiTest, GoingToCollectPicksAGroundBrickOrAsksForARefill) {
    Level* level = MakeArena(5);
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    world.StepFrames(2);
    foe->GoBackToCollect();
    ASSERT_TRUE(foe->NavTarget);
    EXPECT_NE(std::find(level->ActiveBlocks.begin(), level->ActiveBlocks.end(),
                        foe->NavTarget->transform()),
              level->ActiveBlocks.end());
    level->ActiveBlocks.clear();
    const Ref<Block> before = foe->NavTarget;
    foe->GoBackToCollect();
    EXPECT_TRUE(level->ForceToSpawn);
    EXPECT_EQ(foe->NavTarget.Get(), before.Get());
}

TEST_F(EnemyAiTest, ATargetTakenByAnotherStillWalksTheEnemyToItsSpotToChooseAgainThere) {
    Level* level = MakeArena(5);
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    world.StepFrames(2);
    foe->GoBackToCollect();
    const Vector3 spot = foe->agent->destination();
    Block* target = foe->NavTarget.Get();
    ASSERT_NE(target, nullptr);
    hero->Collect(target->collider.Get(), target);
    world.StepFrames(5);
    EXPECT_EQ(foe->agent->destination(), spot);
    // There it chooses again.
    foe->transform()->SetPosition(spot);
    world.StepFrames(2);
    EXPECT_NE(foe->NavTarget.Get(), target);
}

// A brick no path reaches (flung past the arena's edge, say) must not hold the enemy for good: the
// agent refuses it and reads as arrived where it stands, so the enemy chooses again.
TEST_F(EnemyAiTest, ABrickOutOfReachIsGivenUpAndTheEnemyChoosesAgain) {
    Level* level = MakeArena(1);
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::NavMeshSource>()->size = {30, 1, 30};
    ASSERT_TRUE(floor->AddComponent<engine::NavMeshSurface>()->BuildNavMesh());
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    Block* brick = GroundBrick(*level);
    brick->transform()->SetPosition({0, 0.12f, 60});
    world.StepFrames(2);
    foe->GoBackToCollect();
    ASSERT_EQ(foe->NavTarget.Get(), brick);
    world.StepFrames(10);
    const Vector3 stood = foe->transform()->position();
    EXPECT_LT(Vector2::Distance({stood.x, stood.z}, {8, 8}), 0.1f);

    const Vector3 inReach{4, 0.12f, 4};
    brick->transform()->SetPosition(inReach);
    world.StepFrames(2);
    const Vector3 heading = foe->agent->destination();
    EXPECT_LT(Vector2::Distance({heading.x, heading.z}, {inReach.x, inReach.z}), 0.1f);
    EXPECT_TRUE(world.RunUntil([&] { return foe->BackStack.size() == 1; }, 60 * 5));
}

TEST_F(EnemyAiTest, PastTenBricksAPickUpMaySendTheEnemyHomeToBuild) {
    Level* level = MakeArena(20);
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    world.StepFrames(2);
    Carry(*level, *foe, 11);
    world.random().PushInt(5000);  // not a random brick
    world.random().PushInt(1000);  // home to build
    world.random().PushInt(5000);  // not the ballista
    world.random().PushInt(0);     // its first castle
    Carry(*level, *foe, 1);
    EXPECT_EQ(foe->agent->destination(), foe->Castles[0]->transform()->position());
}

TEST_F(EnemyAiTest, AnAngryEnemyAttacksWithoutRest) {
    Level* level = MakeArena(0);
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    world.StepFrames(2);
    foe->anger = 95.f;
    foe->StartCoroutine(foe->LookForAttack());
    world.StepFrame();
    EXPECT_TRUE(foe->isAttack);
    // Calm, it rests 3 or 4 s before its next burst.
    foe->anger = 0.f;
    foe->isAttack = false;
    world.StepSeconds(2.5f);
    EXPECT_FALSE(foe->isAttack);
}

class JoystickControllerTest : public BrickLoopTest {
protected:
    void SetUp() override {
        BrickLoopTest::SetUp();
        // As in the hero's template: its own body is not ground.
        hero->gameObject()->layer = LayerMask::NameToLayer("Fighter");
        body = hero->gameObject()->AddComponent<CharacterController>();
        body->SetCenter(Vector3::up);
        controller = hero->gameObject()->AddComponent<JoystickController>();
        controller->CharacterController = body;
        controller->GroundMask = LayerMask::GetMask({"Default"});
    }
    CharacterController* body = nullptr;
    JoystickController* controller = nullptr;
};

TEST_F(JoystickControllerTest, LiftingTheFingerStopsAndArmsTheHeroTouchingDisarms) {
    MakeArena(0);
    engine::FingerEvents::OnFingerUp.Invoke(engine::Finger{});
    EXPECT_TRUE(hero->isAttack);
    EXPECT_TRUE(controller->isStop);
    EXPECT_EQ(controller->targetBlend, 0.f);
    engine::FingerEvents::OnFingerDown.Invoke(engine::Finger{});
    EXPECT_FALSE(hero->isAttack);
    // A finger down does not start the run by itself: the stick must be held.
    EXPECT_TRUE(controller->isStop);
    gameManager->GameEnd = true;
    engine::FingerEvents::OnFingerUp.Invoke(engine::Finger{});
    EXPECT_FALSE(hero->isAttack);
}

TEST_F(JoystickControllerTest, AHeroOnTheGroundStaysThereAndOffItFalls) {
    MakeArena(0);
    hero->transform()->SetPosition({0, 0, -6});
    world.StepSeconds(3.f);
    EXPECT_NEAR(hero->transform()->position().y, 0.f, 1e-4f);
    EXPECT_TRUE(controller->isGrounded);
    // The fall speed does not build up while standing: a step off the edge starts slow.
    EXPECT_GT(controller->Velocity.y, -1.f);
    hero->transform()->SetPosition({0, 0, -40});
    world.StepSeconds(0.5f);
    EXPECT_LT(hero->transform()->position().y, -1.f);
}

}  // namespace
}  // namespace game::testing
