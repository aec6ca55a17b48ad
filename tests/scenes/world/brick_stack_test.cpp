/*
 * Follows bricks from the ground onto a fighter's back, down again and into the pool. A pick-up
 * goes through Actor::Collect, which takes the brick off the level's ActiveBlocks and parents it
 * to the stack rig, while Block::Collect runs the jump into its slot. A released brick is listed
 * at once but cannot be collected until it settles. Many checks therefore depend on time: the
 * tests step the world past a jump before they read positions, or stop short of it to catch a
 * brick halfway.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arena/actors/rig_builder.h"
#include "common/cohort_flags.h"
#include "engine/physics/layer_mask.h"
#include "engine/tween/transform_tweens.h"
#include "tests/scenes/world/brick_loop_fixture.h"

namespace game {
namespace {

class BrickStackTest : public testing::BrickLoopTest {
protected:
    // ActiveBlocks holds transforms and not blocks, so the search compares the brick's transform.
    static bool Listed(const Level& level, const Block* block) {
        return std::find(level.ActiveBlocks.begin(), level.ActiveBlocks.end(),
                         block->transform()) != level.ActiveBlocks.end();
    }
};

// Takes one brick through its whole life. The order matters, since each stage starts from the
// state the previous one left: collected, settled on the back, dropped, at rest on the ground,
// pooled.
TEST_F(BrickStackTest, BrickGoesFromGroundToStackToGroundToPool) {
    Level* level = MakeArena(3);
    Block* block = GroundBrick(*level);
    int raised = 0;
    block->_OnCollect.Add([&](Actor* by) {
        EXPECT_EQ(by, hero);
        ++raised;
    });

    hero->Collect(block->collider.Get(), block);
    // With the collider off no other fighter's trigger can meet the brick, and as a kinematic body
    // it follows the rig instead of falling.
    EXPECT_FALSE(block->collider->enabled());
    EXPECT_TRUE(block->rb->isKinematic());
    EXPECT_FALSE(Listed(*level, block));
    EXPECT_EQ(block->transform()->parent(), hero->StackRig.Get());
    EXPECT_TRUE(hero->rigBuilder->enabled());
    world.StepSeconds(0.4f);
    EXPECT_NEAR(block->transform()->localPosition().y, hero->StackOffset, 1e-4f);
    EXPECT_EQ(block->transform()->localScale(), Block::kStackScale);
    EXPECT_EQ(block->renderer->material()->color(), hero->color);
    // A second Collect on the same brick must not raise _OnCollect again, so `raised` stays at 1.
    block->Collect({0, 2 * hero->StackOffset, 0}, hero->color, 0.f, hero);
    EXPECT_EQ(raised, 1);  // raised once, then cleared

    EXPECT_EQ(hero->DropCubes(true), block);  // one brick: it is the pick
    EXPECT_EQ(block->gameObject()->layer, LayerMask::NameToLayer("UnCollectable"));
    EXPECT_FALSE(block->rb->isKinematic());
    EXPECT_TRUE(block->collider->enabled());
    EXPECT_TRUE(Listed(*level, block));
    EXPECT_FALSE(hero->rigBuilder->enabled());
    // DropCubes has already listed the brick; releasing it once more must not add a second entry.
    hero->ReleaseBlock(*block);
    EXPECT_EQ(
        std::count(level->ActiveBlocks.begin(), level->ActiveBlocks.end(), block->transform()), 1);

    // Coming to rest makes the body kinematic again and moves the brick from the "UnCollectable"
    // layer back to "Stones", where it can be picked up.
    ASSERT_TRUE(world.RunUntil([&] { return block->rb->isKinematic(); }, 600));
    EXPECT_EQ(block->gameObject()->layer, LayerMask::NameToLayer("Stones"));

    // Starts a one-second move so that there is a running tween for ReturnToPool to end. If it
    // survived, the position would drift from pooledAt during the next five frames.
    TransformTweens::MoveY(block->transform(), 5.f, 1.f);
    block->ReturnToPool();
    const Vector3 pooledAt = block->transform()->position();
    world.StepFrames(5);
    EXPECT_FALSE(block->gameObject()->activeSelf());
    EXPECT_EQ(block->transform()->position(), pooledAt);  // its tweens died with it
    EXPECT_FALSE(Listed(*level, block));
}

TEST_F(BrickStackTest, SecondCollectCancelsTheFirstJump) {
    Level* level = MakeArena(1);
    Block* block = GroundBrick(*level);
    // Does by hand what a fighter's pick-up does first, collider off and brick on the rig, so that
    // Block::Collect can be called twice with targets of the test's choice.
    block->collider->SetEnabled(false);
    block->transform()->SetParent(hero->StackRig.Get());
    block->Collect({0, 3, 0}, hero->color, 0.f, hero);
    // Still within the first jump, which heads for a height of 3. The brick must end at 1; with
    // both jumps running they would fight over its position.
    world.StepSeconds(0.1f);
    block->Collect({0, 1, 0}, hero->color, 0.f, hero);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(block->transform()->localPosition().y, 1.f, 1e-4f);
}

TEST_F(BrickStackTest, TwoFightersTouchingOneBrickStackItOnce) {
    Level* level = MakeArena(1);
    Enemy* rival = MakeFighter("Rival", {3, 0, 0});
    world.StepFrame();
    Block* block = GroundBrick(*level);
    hero->Collect(block->collider.Get(), block);
    // The hero's pick-up has already switched the collider off, so the rival comes too late
    // although it names the same brick in the same step.
    rival->Collect(block->collider.Get(), block);
    EXPECT_EQ(hero->BackStack.size(), 1u);
    EXPECT_TRUE(rival->BackStack.empty());
}

TEST_F(BrickStackTest, WalkingThroughAPileStacksItsBricksInSlots) {
    Level* level = MakeArena(10);
    hero->transform()->SetPosition({-3, 0, 0.4f});
    // Walks from x = -3 to 3 in steps of 0.2, between the two rows of five bricks at z = 0 and
    // 0.9, so the pick-up trigger collects them and not a direct call.
    for (int step = 0; step <= 30; ++step) {
        hero->transform()->SetPosition({-3.f + 0.2f * static_cast<float>(step), 0, 0.4f});
        world.StepFrame();
    }
    world.StepSeconds(0.4f);
    EXPECT_EQ(hero->BackStack.size(), 10u);
    EXPECT_TRUE(level->ActiveBlocks.empty());
    // Slots are counted from one: the first brick lies one StackOffset above the rig and the tenth
    // ten offsets above it, with no gaps.
    for (std::size_t i = 0; i < hero->BackStack.size(); ++i)
        EXPECT_NEAR(hero->BackStack[i]->transform()->localPosition().y,
                    hero->StackOffset * static_cast<float>(i + 1), 1e-3f);
    // Ten pick-ups widen the radius to its bound of 2, not 2.68.
    EXPECT_FLOAT_EQ(hero->CollectCollider->radius(), 2.f);
    // With no further pick-ups the radius shrinks back over time to its minimum.
    world.StepSeconds(2.6f);
    world.StepFrames(200);
    EXPECT_FLOAT_EQ(hero->CollectCollider->radius(), Actor::kMinPickUpRadius);
}

// Nothing clamps the reach before kick-off (the radius is settled in Update only once the match
// runs): pick-ups taken in one step, as from a pile at the spawn, must not widen it past 2.
TEST_F(BrickStackTest, PickUpsTakenInOneStepWidenTheReachOnlyUpToItsBound) {
    Level* level = MakeArena(30);
    // Thirty pick-ups without a world step between them, so no Update can correct the radius
    // before it is read.
    Carry(*level, *hero, 30);
    EXPECT_EQ(hero->BackStack.size(), 30u);
    EXPECT_FLOAT_EQ(hero->CollectCollider->radius(), Actor::kMaxPickUpRadius);
}

TEST_F(BrickStackTest, ReleasedBricksAreNotCollectedUntilTheySettle) {
    Level* level = MakeArena(3);
    Carry(*level, *hero, 3);
    world.StepSeconds(0.4f);
    hero->DropCubes(false);
    // A move of a hundredth of a unit keeps the hero among the dropped bricks, so the empty stack
    // cannot be put down to having walked away.
    hero->transform()->SetPosition(hero->transform()->position() + Vector3{0.01f, 0, 0});
    world.StepFrames(3);
    EXPECT_TRUE(hero->BackStack.empty());
}

// Two carried bricks and a batch of three make five. The new ones must take slots 3 to 5 and not
// start again from the bottom.
TEST_F(BrickStackTest, BatchLandsAboveTheCarriedBricks) {
    Level* level = MakeArena(2);
    Carry(*level, *hero, 2);
    hero->StartCoroutine(hero->DoubleMultiplier({5, 0.12f, 5}, 3));
    world.StepSeconds(0.5f);
    ASSERT_EQ(hero->BackStack.size(), 5u);
    for (std::size_t i = 2; i < 5; ++i) {
        // Measured in the rig's own space from the world position, so the result holds whatever
        // the brick's parent is.
        const Vector3 local =
            hero->StackRig->InverseTransformPoint(hero->BackStack[i]->transform()->position());
        EXPECT_NEAR(local.y, hero->StackOffset * static_cast<float>(i + 1), 1e-3f);
    }
}

TEST_F(BrickStackTest, DeathDuringABatchReleasesItsBricks) {
    Level* level = MakeArena(1);
    const auto listedBefore = level->ActiveBlocks.size();
    hero->StartCoroutine(hero->DoubleMultiplier({5, 0.12f, 5}, 10));
    // Three frames in, the batch of ten is under way, so the death falls in the middle of it.
    world.StepFrames(3);
    hero->Die();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(hero->BackStack.empty());
    EXPECT_GT(level->ActiveBlocks.size(), listedBefore);
    // The single ground brick was listed first, so the entries from listedBefore on are the ones
    // released by the death. None may still hang on the dead hero.
    for (std::size_t i = listedBefore; i < level->ActiveBlocks.size(); ++i)
        EXPECT_EQ(level->ActiveBlocks[i]->parent(), nullptr);
}

}  // namespace
}  // namespace game
