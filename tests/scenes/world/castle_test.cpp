/*
 * Checks how a castle turns poured bricks into levels and how it loses them again. A fighter
 * standing in the drop circle feeds StackCount, calculate() turns that count into castleIndex and
 * the label, and a level change then swaps the models over about a second. Damage is ignored
 * during that change, so many tests wait for it to finish before they go on. When its owner dies a
 * castle turns neutral and can be captured with bricks, which also drives the tutorial hint and
 * the interstitial check covered here.
 */
#include "arena/castles/castle.h"

#include <gtest/gtest.h>

#include "arena/match/particle_manager.h"
#include "arena/match/upgrade_interstitial.h"
#include "arena/pickups/collectable.h"
#include "common/particle_type.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "scenes/effect_prefabs.h"
#include "shell/converter.h"
#include "shell/user_data_manager.h"
#include "tests/scenes/world/brick_loop_fixture.h"

namespace game {
namespace {

class CastleTest : public testing::BrickLoopTest {
protected:
    /// Walks `actor` into `castle`'s drop circle.
    static void StandIn(Actor& actor, const Castle& castle) {
        // A step of 1.5 units from the centre is inside the drop circle.
        actor.transform()->SetPosition(castle.transform()->position() + Vector3{1.5f, 0, 0});
    }
    // The first child of the top level's model is its circle. The world scale is read, so scaling
    // on a parent counts too.
    static float TopCircleScale(const Castle& castle) {
        return castle.Model(Castle::kLevels - 1)->GetChild(0)->lossyScale().x;
    }
};

// Each case gives the value of a brick, the number of the brick that reaches a level, and that
// level. One brick fewer must still be a level short: at 1.5, 20 bricks make 30 and stay at level
// one, while the 21st makes 31.5 and gives level two.
TEST_F(CastleTest, LevelThresholdsOfHeroAndEnemyBricks) {
    Level* level = MakeArena(0);
    Castle* castle = HeroCastle(*level);
    struct Case {
        float value;
        int brick;
        int level;
    };
    for (const Case& c :
         {Case{1.5f, 21, 2}, Case{1.5f, 47, 3}, Case{1.5f, 81, 4}, Case{1.5f, 121, 5},
          Case{1.5f, 167, 6}, Case{2.75f, 11, 2}, Case{2.75f, 26, 3}, Case{2.75f, 44, 4},
          Case{2.75f, 66, 5}, Case{2.75f, 91, 6}}) {
        castle->StackCount = c.value * static_cast<float>(c.brick - 1);
        castle->calculate(false);
        // castleIndex counts from zero and the level from one. Before the deciding brick the index
        // is therefore the level less two, and after it the level less one.
        EXPECT_EQ(castle->castleIndex, c.level - 2) << c.value << " brick " << c.brick;
        castle->StackCount += c.value;
        castle->calculate(false);
        EXPECT_EQ(castle->castleIndex, c.level - 1) << c.value << " brick " << c.brick;
        EXPECT_EQ(castle->lvl->text(), std::to_string(c.level));
    }
    // Exactly 30 is not enough for level two, and the castle also has to come down from level six
    // here.
    castle->StackCount = 30.f;
    castle->calculate(false);
    EXPECT_EQ(castle->castleIndex, 0);
    // The bar counts from the start of the current level: level six begins at 250, so 255 shows 5,
    // out of 80.
    castle->StackCount = 255.f;
    castle->calculate(false);
    EXPECT_FLOAT_EQ(castle->StackBar->shownHealth, 5.f);
    EXPECT_FLOAT_EQ(castle->StackBar->shownMaxHealth, 80.f);
}

TEST_F(CastleTest, TopCircleGrowsWithBricksAndNeverShrinksBelowItsModel) {
    Level* level = MakeArena(0);
    Castle* castle = HeroCastle(*level);
    const float start = TopCircleScale(*castle);
    // 270 is in level six, the top level, whose circle keeps growing with further bricks.
    castle->StackCount = 270.f;
    // Each call changes the width by 0.4: ten growing calls add 4, and five shrinking ones take 2
    // of it back.
    for (int i = 0; i < 10; ++i) castle->calculate(false);
    EXPECT_NEAR(TopCircleScale(*castle), start + 4.f, 1e-3f);
    for (int i = 0; i < 5; ++i) castle->calculate(true);
    EXPECT_NEAR(TopCircleScale(*castle), start + 2.f, 1e-3f);
    // A hundred calls would take off 40 without a lower bound, far more than the 2 that is left
    // above the start.
    for (int i = 0; i < 100; ++i) castle->calculate(true);
    // Never narrower than the circle itself is at level 6, whatever the model's own scale.
    ASSERT_GT(start, castle->lossyScales[Castle::kLevels - 1].x + 1.f);
    EXPECT_NEAR(TopCircleScale(*castle), start, 1e-3f);
}

// Ten of the hero's bricks at 1.5 make 15, which is short of level two, so the log must hold no
// level-up yet.
TEST_F(CastleTest, OwnerInItsDropCirclePoursTenBricksAndTheCastleLevelsUp) {
    Level* level = MakeArena(11);
    Castle* castle = HeroCastle(*level);
    Carry(*level, *hero, 10);
    world.StepSeconds(0.4f);
    StandIn(*hero, *castle);
    int frames = 0;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // The condition is evaluated as the world runs, so counting its calls gives the number
            // of frames the pouring took.
            ++frames;
            return hero->BackStack.empty();
        },
        200));
    // Allows 0.075 seconds a brick, 0.75 for ten, and twenty frames to spare for the start and the
    // end.
    EXPECT_LE(static_cast<float>(frames) * world.frameTime, 10 * 0.075f + 20 * world.frameTime);
    EXPECT_FLOAT_EQ(castle->StackCount, 15.f);
    EXPECT_EQ(LogCount("Castle level up => "), 0);

    // Half a point below the limit, so a single brick takes the castle to 31 and over it.
    castle->StackCount = 29.5f;
    Carry(*level, *hero, 1);
    ASSERT_TRUE(world.RunUntil([&] { return hero->BackStack.empty(); }, 200));
    EXPECT_EQ(castle->castleIndex, 1);
    EXPECT_EQ(LogCount("Castle level up => PlayerCastle level 2"), 1);
    // The models are swapped during the level change. Afterwards the drop trigger must be the one
    // on the new model, or the owner would stand in a circle that is switched off.
    world.StepSeconds(1.2f);
    EXPECT_FALSE(castle->Model(0)->gameObject()->activeSelf());
    EXPECT_TRUE(castle->Model(1)->gameObject()->activeSelf());
    EXPECT_EQ(castle->Dropcollider.Get(),
              castle->Model(1)->GetChild(1)->GetComponent<SphereCollider>());
}

// At 0.075 seconds a brick one loop takes about four bricks in 0.3 seconds, and two loops would
// take about eight. The bound of five tells them apart.
TEST_F(CastleTest, OneIntakeLoopPerCastle) {
    Level* level = MakeArena(10);
    Castle* castle = HeroCastle(*level);
    castle->StartIntake();  // already running since the kick-off
    Carry(*level, *hero, 10);
    world.StepSeconds(0.4f);
    StandIn(*hero, *castle);
    world.StepSeconds(0.3f);
    EXPECT_LE(castle->StackCount, 5 * castle->HeroBlockValue);
}

// 125 is level four. The first hit of 7 leaves 118, which is level three, and starts the level
// change that has to shield the castle from the second hit.
TEST_F(CastleTest, DamageIsIgnoredWhileTheLevelChanges) {
    Level* level = MakeArena(0);
    Castle* castle = HeroCastle(*level);
    castle->StackCount = 125.f;
    castle->calculate(false);
    castle->EnableCastle(false);
    // Lets the change caused by setting the level finish first; otherwise the first hit would be
    // ignored as well.
    world.StepSeconds(1.1f);
    castle->GetDamage(7);
    EXPECT_FLOAT_EQ(castle->StackCount, 118.f);
    EXPECT_EQ(castle->castleIndex, 2);
    EXPECT_TRUE(castle->StateChanging);
    // Only 0.3 seconds after the first hit the change is still running, so the same damage must
    // leave the count at 118.
    world.StepSeconds(0.3f);
    castle->GetDamage(7);
    EXPECT_FLOAT_EQ(castle->StackCount, 118.f);
    world.StepSeconds(0.3f);
    EXPECT_TRUE(castle->Model(2)->gameObject()->activeSelf());
    EXPECT_FALSE(castle->Model(3)->gameObject()->activeSelf());
    world.StepSeconds(1.f);
    // More damage than the castle holds: the count stops at 0 and does not go negative, since
    // damage alone does not make a castle neutral.
    castle->GetDamage(200);
    EXPECT_FLOAT_EQ(castle->StackCount, 0.f);
}

// Runs a level three castle through its owner's death, the neutral state and a capture by an
// enemy.
TEST_F(CastleTest, DeadOwnersCastleTurnsNeutralAndAnotherFighterCapturesIt) {
    Level* level = MakeArena(10);
    Castle* castle = HeroCastle(*level);
    castle->StackCount = 100.f;
    castle->calculate(false);
    castle->EnableCastle(false);
    world.StepSeconds(1.1f);

    hero->Die();
    EXPECT_FLOAT_EQ(castle->StackCount, Castle::kNeutralCount);
    EXPECT_TRUE(castle->IsNeutral());
    EXPECT_TRUE(castle->RebuildPopUp->activeSelf());
    EXPECT_EQ(castle->lvl->text(), "1");
    EXPECT_EQ(LogCount("DEAD PlayerCastle"), 1);
    // The fall from level three to one is a level change too, so the models are compared after it
    // has ended.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(castle->Model(0)->gameObject()->activeSelf());
    EXPECT_FALSE(castle->Model(2)->gameObject()->activeSelf());
    // A neutral castle takes no damage: its count is the mark of that state and must change
    // through poured bricks only.
    castle->GetDamage(2);
    EXPECT_FLOAT_EQ(castle->StackCount, Castle::kNeutralCount);
    EXPECT_FLOAT_EQ(hero->GetBiggestCastle(), Castle::kNeutralCount);

    Enemy* rival = MakeFighter("Rival", {20, 0, 20});
    world.StepFrame();
    Carry(*level, *rival, 10);
    world.StepSeconds(0.4f);
    StandIn(*rival, *castle);
    ASSERT_TRUE(world.RunUntil([&] { return castle->ActorBelong.Get() == rival; }, 300));
    // The intake stops counting towards the capture at the eighth brick, and what that brick
    // brings beyond the need is kept as the new owner's first 2 points.
    EXPECT_EQ(rival->BackStack.size(), 2u);  // the 8th brick captures it
    EXPECT_FLOAT_EQ(castle->StackCount, 2.f);
    EXPECT_FALSE(castle->IsNeutral());
    EXPECT_FALSE(castle->RebuildPopUp->activeSelf());
    EXPECT_EQ(rival->Castles.back().Get(), castle);
    // The hero is dead by now, so the test sets the running flag itself before it waits for the
    // last two bricks. Those then count at the full enemy value.
    gameManager->isStarted = true;
    ASSERT_TRUE(world.RunUntil([&] { return rival->BackStack.empty(); }, 300));
    EXPECT_FLOAT_EQ(castle->StackCount, 2.f + 2 * castle->EnemyBlockValue);
}

TEST_F(CastleTest, ThrownBricksDamageCastlesOnlyUnderShootingBricks) {
    Level* level = MakeArena(3);
    Castle* castle = HeroCastle(*level);
    // 20 lies within level one and so does 18, so no level change can swallow the damage that is
    // expected here.
    castle->StackCount = 20.f;
    castle->calculate(false);
    // Releases a ground brick so that physics moves it, then lifts it four units above the castle
    // and lets it fall for 1.5 seconds. The ownership mark is set after the release, so that the
    // release cannot overwrite it.
    const auto drop = [&](bool heroBrick) {
        Block* block = GroundBrick(*level);
        hero->ReleaseBlock(*block);
        block->isBelongToHero = heroBrick;
        block->transform()->SetPosition(castle->transform()->position() + Vector3{0, 4, 0});
        world.StepSeconds(1.5f);
        return block;
    };
    drop(false);
    EXPECT_FLOAT_EQ(castle->StackCount, 20.f);

    // The same kind of drop that did nothing before now costs the castle 2 points, and the brick
    // goes to the pool. The hero's own brick still does no harm and stays on the ground.
    UseCohort(AB::ShootingBricks);
    Block* own = drop(true);
    EXPECT_FLOAT_EQ(castle->StackCount, 20.f);  // the hero's own castle
    EXPECT_TRUE(own->gameObject()->activeSelf());
    Block* neutral = drop(false);
    EXPECT_FLOAT_EQ(castle->StackCount, 18.f);
    EXPECT_FALSE(neutral->gameObject()->activeSelf());
}

/// Stands in for the match clock's mid-match interstitial check.
class CountingClock : public MonoBehaviour, public UpgradeInterstitial {
public:
    // Counts the request and shows nothing, so the test can tell whether and when the castle
    // asked.
    void ShowFSIfUpgradeFsAvailable() override { ++asked; }
    int asked = 0;
};

// The hero needs all twenty bricks, and the capture comes at a count of exactly 0. Zero therefore
// already belongs to an owner and is not neutral.
TEST_F(CastleTest, HeroCapturesANeutralCastleWithItsTwentiethBrickInItsColours) {
    Level* level = MakeArena(20);
    auto* clock = GameObject::Create("GameTimer")->AddComponent<CountingClock>();
    Enemy* rival = MakeFighter("Rival", {20, 0, 20});
    Castle* castle = scenes::CastlePrefab::Build("RivalCastle", nullptr, {12, 0, 12}, rival->color);
    castle->ActorBelong = rival;
    rival->Castles.emplace_back(castle);
    world.StepFrame();
    rival->Die();
    ASSERT_TRUE(castle->IsNeutral());
    world.StepSeconds(1.1f);

    Carry(*level, *hero, 20);
    world.StepSeconds(0.4f);
    StandIn(*hero, *castle);
    ASSERT_TRUE(world.RunUntil([&] { return castle->ActorBelong.Get() == hero; }, 300));
    EXPECT_TRUE(hero->BackStack.empty());
    EXPECT_FLOAT_EQ(castle->StackCount, 0.f);
    EXPECT_EQ(hero->Castles.size(), 2u);
    EXPECT_TRUE(level->NeutralizedCastles.empty());
    // The hero's first castle serves as the pattern: the captured one must have the same colour in
    // its second material slot and on its ground shape.
    EXPECT_EQ(castle->castleMeshes[0]->sharedMaterials()[1]->color(),
              HeroCastle(*level)->castleMeshes[0]->sharedMaterials()[1]->color());
    EXPECT_EQ(castle->visualSpriteShape->Color, HeroCastle(*level)->visualSpriteShape->Color);
    // Not at the moment of capture, but once after the level change has run its course.
    EXPECT_EQ(clock->asked, 0);
    world.StepSeconds(1.1f);
    EXPECT_EQ(clock->asked, 1);
}

/// Sets the player's saved level on a user record of the test's own.
void SaveLevel(int level) {
    // Reuses the record if there is one, since the tests call this for each of their cases and a
    // second manager would compete for the singleton.
    UserDataManager* user = UserDataManager::Singleton();
    if (user == nullptr)
        user = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    user->UserData.Progress.Level = level;
}

TEST_F(CastleTest, ANewPlayersKickOffUnderUpdateWakesThePickUpHeldUnderTheHerosCastle) {
    struct Case {
        AB cohort;
        int savedLevel;
        bool woken;
    };
    // The pick-up wakes only if the cohort is Update and the saved level is 1; the other two cases
    // each break one of these conditions.
    for (const Case& c :
         {Case{AB::Update, 1, true}, Case{AB::Update, 2, false}, Case{AB::Control1, 1, false}}) {
        UseCohort(c.cohort);
        SaveLevel(c.savedLevel);
        Level* level = MakeArena(0);
        GameObject* pickUp = GameObject::Create("PickUp", HeroCastle(*level)->transform());
        pickUp->AddComponent<Collectable>();
        pickUp->SetActive(false);
        // MakeArena has already invoked the kick-off once, before the pick-up existed, so it is
        // raised again with the pick-up in place.
        gameManager->OnGameStart.Invoke();
        EXPECT_EQ(pickUp->activeSelf(), c.woken) << c.savedLevel;
        // Destruction takes effect with the next frame. Without that step the old level would
        // still be there when the next case builds its own.
        Destroy(level->gameObject());
        world.StepFrame();
    }
}

TEST_F(CastleTest, TheTutorialsRebuildHintStandsOverANeutralCastleUntilTheHerosFirstCapture) {
    GameObject* effects = GameObject::Create("ParticleManager");
    // Kept inactive while the component is added, so that the manager wakes with its Indicator
    // already set.
    effects->SetActive(false);
    effects->AddComponent<ParticleManager>()->Indicator =
        &scenes::EffectPrefab(ParticleType::Indicator);
    effects->SetActive(true);
    struct Case {
        AB cohort;
        int savedLevel;
        int firstCastle;
        bool hint;
    };
    // The hint needs the tutorial cohort, a saved level above 1 and no earlier capture. The last
    // three cases each lack one of these.
    for (const Case& c : {Case{AB::Tutorial, 2, 0, true}, Case{AB::Tutorial, 1, 0, false},
                          Case{AB::Tutorial, 3, 1, false}, Case{AB::Control1, 2, 0, false}}) {
        UseCohort(c.cohort);
        SaveLevel(c.savedLevel);
        // Written for every case, because the capture in the first one stores a 1 that would
        // otherwise carry over.
        PlayerPrefs::SetInt("FirstCastle", c.firstCastle);
        Level* level = MakeArena(0);
        Enemy* rival = MakeFighter("Rival", {20, 0, 20});
        Castle* castle =
            scenes::CastlePrefab::Build("RivalCastle", nullptr, {12, 0, 12}, rival->color);
        castle->ActorBelong = rival;
        rival->Castles.emplace_back(castle);
        world.StepFrame();
        rival->Die();
        ASSERT_EQ(static_cast<bool>(castle->indicator), c.hint) << c.savedLevel;
        if (c.hint) {
            EXPECT_EQ(castle->indicator->transform()->parent(), castle->transform());
            EXPECT_FLOAT_EQ(castle->indicator->transform()->position().y,
                            castle->transform()->position().y + Castle::kIndicatorLift);
            EXPECT_FLOAT_EQ(castle->indicator->transform()->localScale().z, 0.51f);
            // The change to neutral has to finish before the castle is captured directly, without
            // pouring bricks.
            world.StepSeconds(1.1f);
            hero->Capture(*castle);
            EXPECT_FALSE(castle->indicator->activeSelf());
            EXPECT_EQ(PlayerPrefs::GetInt("FirstCastle", 0), 1);
        }
        // Castle and rival have no parent, so they do not go with the level and are destroyed one
        // by one.
        for (GameObject* object : {level->gameObject(), castle->gameObject(), rival->gameObject()})
            Destroy(object);
        world.StepFrame();
    }
}

}  // namespace
}  // namespace game
