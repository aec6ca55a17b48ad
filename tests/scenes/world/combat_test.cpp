// Fighting: the target scan, the throw, hits with their damage and knock-off, and death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/actors/hit_box.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/decor/fuse_bomb.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "common/ab.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "scenes/fuse_bomb_prefab.h"
#include "scenes/scene_camera.h"
#include "tests/scenes/world/brick_loop_fixture.h"

namespace game::testing {
namespace {

// Each test starts from the same ground: the base world, the ShootingBricks cohort and a main
// camera. The arena itself is left to the test, which picks its brick count and then adds foes to
// the level it gets back.
class CombatTest : public BrickLoopTest {
protected:
    void SetUp() override {
        BrickLoopTest::SetUp();
        // Chosen before a test calls MakeArena, so that whatever reads the cohort while the level
        // is built already finds ShootingBricks.
        UseCohort(AB::ShootingBricks);
        scenes::MakeMainCamera({0.f, 55.f, -45.f}, {0.f, 0.f, 0.f}, Color::white);
    }
    /// An enemy at `at` listed by the level, with a home castle far behind it.
    Enemy* MakeFoe(Level& level, const Vector3& at) {
        // The number is the list's length before this foe joins: the first is Foe0, the second
        // Foe1. A death shortens the list, so a foe made after one could repeat a name.
        Enemy* enemy = MakeFighter("Foe" + std::to_string(level.Enemies.size()), at);
        enemy->Castles.emplace_back(MakeCastle(nullptr, at + Vector3{0, 0, 30}));
        // The three lists and EnemyCount are kept in step by hand. The win test depends on it: it
        // counts Enemies down to the last one.
        level.Enemies.emplace_back(enemy);
        level.Actors.emplace_back(enemy);
        level.Damageable.emplace_back(enemy);
        ++level.EnemyCount;
        return enemy;
    }
    int Logged(const std::string& prefix) const { return LogCount(prefix); }
    /// Puts `count` bricks lying collectable on `actor`'s back.
    static void CarryLying(Level& level, Actor& actor, int count) {
        const int stones = LayerMask::NameToLayer("Stones");
        // The index moves on only past a brick off the Stones layer. After a Collect the same slot
        // is looked at again, as suits a list that closes up behind a taken brick. If the bricks
        // run out first, fewer than `count` are carried, so callers check the stack.
        for (std::size_t i = 0; i < level.ActiveBlocks.size() && count > 0;) {
            Block* block = level.ActiveBlocks[i]->GetComponent<Block>();
            if (block->gameObject()->layer != stones) {
                ++i;
                continue;
            }
            actor.Collect(block->collider.Get(), block);
            --count;
        }
    }
};

// From the hero's place at z = -6 the foes stand 4, 9 and 18 units away, so the reach has to lie
// between 9 and 18 for exactly two to be listed.
TEST_F(CombatTest, TheScanListsVisibleEnemiesInRangeNearestFirst) {
    Level* level = MakeArena(0);
    Enemy* near = MakeFoe(*level, {4, 0, -6});
    Enemy* far = MakeFoe(*level, {-9, 0, -6});
    Enemy* outOfRange = MakeFoe(*level, {0, 0, 12});
    world.StepFrames(2);
    hero->transform()->SetPosition({0, 0, -6});
    // Started by hand, the scan runs without the hero's attack, so nothing is thrown on its
    // account while the list is checked.
    hero->StartCoroutine(hero->IlookForEnemy());
    world.StepFrames(40);
    ASSERT_EQ(hero->DamagablesInRange.size(), 2u);
    EXPECT_EQ(hero->Targeted.Get(), static_cast<IDamageable*>(near));
    EXPECT_EQ(hero->DamagablesInRange[1].Get(), static_cast<IDamageable*>(far));
    (void)outOfRange;
    // A target that dies drops out at the next pass.
    near->isAlive = false;
    // Only the flag was cleared, without Die(), so the foe is still in the level's lists and the
    // scan itself has to pass it over.
    world.StepFrames(40);
    EXPECT_EQ(hero->Targeted.Get(), static_cast<IDamageable*>(far));
}

TEST_F(CombatTest, AThrownBrickSparesItsThrowerWhileItFliesAndHurtsTheTarget) {
    Level* level = MakeArena(10);
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    world.StepFrames(2);
    Carry(*level, *hero, 3);
    hero->transform()->SetPosition({0, 0, -8});
    foe->transform()->SetPosition({0, 0, -2});
    world.StepFrames(30);
    // Target and attack flag are set by hand, so the attack coroutine can throw in its first frame
    // without waiting for a scan or a lifted finger.
    hero->Targeted = foe;
    hero->isAttack = true;
    hero->StartCoroutine(hero->ILookForAttack());
    world.StepFrame();
    Block* thrown = hero->ThrownBlock.Get();
    ASSERT_NE(thrown, nullptr);
    EXPECT_TRUE(thrown->isBelongToHero);
    EXPECT_EQ(thrown->gameObject()->layer, LayerMask::NameToLayer("Thrown"));
    EXPECT_EQ(hero->BackStack.size(), 2u);
    // Reports the hero's own brick to the hero, as a contact at the hand would. Its health must
    // stay at 100 while ThrownBlock still names that brick.
    hero->HitByBlock(thrown->collider.Get());
    EXPECT_EQ(hero->CurrentHealth, 100.f);
    // Damage lands when the brick reaches the enemy, not when it leaves the hand.
    EXPECT_EQ(foe->CurrentHealth, 100.f);
    ASSERT_TRUE(world.RunUntil([&] { return foe->CurrentHealth < 100.f; }, 60));
    // An enemy's damage roll is 1 .. 3, so a single hit leaves 97 to 99. A lower value would mean
    // the brick struck more than once.
    EXPECT_GE(foe->CurrentHealth, 97.f);
    EXPECT_GE(foe->anger, 0.f);
    // Its flight ended on the hit: pooled and later thrown back, it hurts its first thrower.
    EXPECT_EQ(hero->ThrownBlock.Get(), nullptr);
}

TEST_F(CombatTest, TheThrowTurnsOnlyTheFacingAndWaitsWhileTheHeroStandsAtItsBallista) {
    Level* level = MakeArena(10);
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    world.StepFrames(2);
    Carry(*level, *hero, 3);
    hero->transform()->SetPosition({0, 0, -8});
    // Straight to the hero's right and level with it, so the expected facing is exactly
    // Vector3::right while the body still looks forward.
    foe->transform()->SetPosition({6, 0, -8});
    world.StepFrames(30);
    GameObject* site = GameObject::Create("Balista");
    // Switched off before the component is added: the ballista serves here as the holder of
    // isActorInsideDropArea, not as a running machine.
    site->SetActive(false);
    Castle* home = HeroCastle(*level);
    // Makes sure the ballista below goes to the castle the hero holds first in its own list; on
    // another castle the waiting would prove nothing.
    ASSERT_EQ(hero->Castles.at(0).Get(), home);
    home->Balista = site->AddComponent<Balista>();
    home->Balista->isActorInsideDropArea = true;
    hero->Targeted = foe;
    hero->isAttack = true;
    hero->StartCoroutine(hero->ILookForAttack());
    world.StepFrames(5);
    EXPECT_EQ(hero->BackStack.size(), 3u);
    EXPECT_EQ(hero->ThrownBlock.Get(), nullptr);
    home->Balista->isActorInsideDropArea = false;
    // The coroutine is not started again: it must have outlived the wait and throw within 5 frames
    // of the flag being cleared.
    ASSERT_TRUE(world.RunUntil([&] { return static_cast<bool>(hero->ThrownBlock); }, 5));
    // The facing rig turns to the target; the fighter itself keeps the stick's heading.
    EXPECT_NE(hero->RotateRig.Get(), hero->transform());
    // Both directions have length one, so a dot product above 0.999 means they are less than about
    // 2.6 degrees apart.
    EXPECT_GT(Vector3::Dot(hero->RotateRig->forward(), Vector3::right), 0.999f);
    EXPECT_GT(Vector3::Dot(hero->transform()->forward(), Vector3::forward), 0.999f);
}

TEST_F(CombatTest, AFallingHeroStillTakesItsContactsADeadEnemyNoneAndNoneBumpItsCorpse) {
    Level* level = MakeArena(10);
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    world.StepFrames(2);
    Carry(*level, *foe, 3);
    // The capsule beside a fighter's HitBox is what a body contact reports, so passing it to
    // OnTriggerEnter plays a bump without moving anyone.
    auto body = [](const Actor& actor) {
        return actor.GetComponentInChildren<HitBox>()->GetComponent<CapsuleCollider>();
    };
    hero->CheckRevive();  // falls for the revive offer
    static_cast<Actor*>(hero)->OnTriggerEnter(body(*foe));
    EXPECT_TRUE(foe->BackStack.empty());

    hero->isAlive = true;
    CarryLying(*level, *hero, 2);
    foe->Die();
    // Same kind of bump as before, now with a dead receiver: the hero's two bricks must stay,
    // where the fallen hero's contact emptied the foe's stack.
    static_cast<Actor*>(foe)->OnTriggerEnter(body(*hero));
    EXPECT_EQ(hero->BackStack.size(), 2u);
    // The body's trigger is off, the pick-up trigger as it was.
    EXPECT_FALSE(body(*foe)->enabled());
    EXPECT_TRUE(foe->CollectCollider->enabled());
}

TEST_F(CombatTest, ALightningHitFlashesTheBodyForHalfASecond) {
    Level* level = MakeArena(0);
    Enemy* foe = MakeFoe(*level, {8, 0, 8});
    world.StepFrames(2);
    const Ref<GameObject> glow = foe->LightningMeshSurfaceScript->glow;
    // The same hit without the third flag comes first, to show that the flag and not the damage
    // lights the glow.
    foe->GetDamage(false, false, false);
    EXPECT_FALSE(glow->activeSelf());
    foe->GetDamage(false, false, true);
    EXPECT_TRUE(glow->activeSelf());
    // StepSeconds is given the time divided by the time scale, so the checks fall 0.4 s and 0.6 s
    // into game time, either side of the half second.
    world.StepSeconds(0.4f / Time::timeScale());
    EXPECT_TRUE(glow->activeSelf());
    world.StepSeconds(0.2f / Time::timeScale());
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(CombatTest, TheFuseBlastPushesFightersAndGroundBricksOutAndItsRingLiesFlat) {
    Level* level = MakeArena(5);
    Enemy* foe = MakeFoe(*level, {0, 0, 6});
    Enemy* afar = MakeFoe(*level, {20, 0, 20});
    world.StepFrames(2);
    const Vector3 centre{0, 0, 3};
    // The hero starts 2 units from the centre and the foe 3, yet both must end on the rim at
    // `radius`. The one afar is about 26 away and must not move.
    hero->transform()->SetPosition({2, 0, 3});
    scenes::MakeFuseBomb(nullptr, centre);
    auto* bomb = GameObject::Find("FuseBomb")->GetComponent<FuseBomb>();
    const float radius = bomb->radius;
    // Radius and handle are taken now because the bomb is gone after the blast: `bomb` must not be
    // used then, while the Ref turns false and ends the wait.
    const Ref<GameObject> alive(bomb->gameObject());
    world.StepFrame();
    EXPECT_TRUE(LiesFlat(*bomb->ring->GetComponentInChildren<MeshRenderer>()));
    std::vector<float> before;
    for (const Ref<Transform>& brick : level->ActiveBlocks)
        before.push_back(Vector3::Distance(brick->position(), centre));
    ASSERT_TRUE(world.RunUntil([&] { return !alive; }, 1000));
    world.StepSeconds(0.5f);
    auto flat = [&](const Actor& actor) {
        Vector3 at = actor.transform()->position() - centre;
        at.y = 0.f;
        return at.magnitude();
    };
    EXPECT_NEAR(flat(*hero), radius, 0.1f);
    EXPECT_NEAR(flat(*foe), radius, 0.1f);
    EXPECT_EQ(afar->transform()->position(), (Vector3{20, 0, 20}));
    // Distances are compared by index, so the list has to keep its five bricks and their order
    // through the blast.
    ASSERT_EQ(before.size(), 5u);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_GT(Vector3::Distance(level->ActiveBlocks[i]->position(), centre), before[i] + 0.5f);
}

TEST_F(CombatTest, AHitKnocksBricksOffByStackSize) {
    Level* level = MakeArena(60);
    Enemy* foe = MakeFoe(*level, {6, 0, 6});
    world.StepFrames(2);
    struct Case {
        int carried;
        int minLost;
        int maxLost;
    };
    for (const Case c : {Case{20, 2, 9}, Case{6, 2, 2}, Case{7, 2, 2}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.carried);
        // Empties what the previous round left, so that each case starts from no bricks and the
        // count asserted below is the case's own.
        foe->DropCubes(false);
        world.StepFrames(2);
        CarryLying(*level, *foe, c.carried);
        ASSERT_EQ(foe->BackStack.size(), static_cast<std::size_t>(c.carried));
        // The carrying pose is switched on first; otherwise the check that an emptied stack turns
        // it off, reached by the one-brick case, could pass for nothing.
        foe->SetRig(true);
        foe->GetDamage(false, false, false);
        const int lost = c.carried - static_cast<int>(foe->BackStack.size());
        EXPECT_GE(lost, c.minLost);
        EXPECT_LE(lost, c.maxLost);
        if (foe->BackStack.empty()) {
            EXPECT_FALSE(foe->rigBuilder->enabled());
        }
        // Gives the knocked-off bricks time to lie collectable again before the next round's
        // CarryLying searches for them.
        world.StepFrames(120);
    }
}

TEST_F(CombatTest, AShieldKeepsHealthAndBricksAndTheDamageRollDependsOnTheFighter) {
    Level* level = MakeArena(10);
    Enemy* foe = MakeFoe(*level, {6, 0, 6});
    world.StepFrames(2);
    Carry(*level, *foe, 4);
    foe->isShieldpBuffed = true;
    foe->GetDamage(false, false, false);
    EXPECT_EQ(foe->CurrentHealth, 100.f);
    EXPECT_EQ(foe->BackStack.size(), 4u);
    foe->isShieldpBuffed = false;
    // The queued number is what the next roll returns, which makes the loss exact: 100 - 3 = 97
    // here and 100 - 4 = 96 for the hero.
    world.random().PushInt(3);  // the enemy's roll: 1 .. 3
    foe->GetDamage(true, false, false);
    EXPECT_EQ(foe->CurrentHealth, 97.f);
    world.random().PushInt(4);  // the hero's roll: 2 .. 4
    hero->GetDamage(true, false, false);
    EXPECT_EQ(hero->CurrentHealth, 96.f);
}

TEST_F(CombatTest, TheLastEnemysDeathWinsOnce) {
    Level* level = MakeArena(10);
    Enemy* first = MakeFoe(*level, {6, 0, 6});
    Enemy* second = MakeFoe(*level, {-6, 0, 6});
    world.StepFrames(2);
    Carry(*level, *first, 3);
    // The least roll is 1, so with one health left a hit kills whatever is drawn.
    first->CurrentHealth = 1.f;
    first->GetDamage(false, false, false);
    EXPECT_FALSE(first->isAlive);
    EXPECT_TRUE(first->BackStack.empty());
    EXPECT_EQ(level->Enemies.size(), 1u);
    first->GetDamage(false, false, false);  // a dead fighter ignores hits
    EXPECT_EQ(level->Enemies.size(), 1u);
    second->CurrentHealth = 1.f;
    second->GetDamage(false, false, false);
    EXPECT_EQ(gameManager->finalEnemy.Get(), second);
    // Comes on top of the killing hit. The digest must still be logged exactly once.
    second->Die();
    world.StepSeconds(6.f);  // the slow-motion second of the win
    EXPECT_EQ(gameManager->Result(), "Win");
    EXPECT_EQ(Logged("Arena digest => result=Win"), 1);
}

TEST_F(CombatTest, TheHerosDeathLosesTheMatchOnce) {
    MakeArena(0);
    hero->CurrentHealth = 1.f;
    hero->GetDamage(false, true, false);
    EXPECT_FALSE(hero->isAlive);
    // A second hit on the dead hero must not end the match again, which would log a second digest.
    hero->GetDamage(false, true, false);
    EXPECT_EQ(gameManager->Result(), "Lose");
    EXPECT_EQ(Logged("Arena digest => result=Lose"), 1);
}

}  // namespace
}  // namespace game::testing
