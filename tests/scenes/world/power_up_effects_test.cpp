// Power-up effects: heals and brick batches, the buff timers and what they hold, the snail on
// the others, the meteor shower on the castles, the lightning cloud's strikes, and what a death
// ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/actors/i_power_up_fx.h"
#include "arena/actors/lightening_object.h"
#include "arena/actors/lighting_controller.h"
#include "arena/actors/meteor_controller.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/castles/castle.h"
#include "arena/match/level.h"
#include "common/collectabletype.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/buff_prefabs.h"
#include "scenes/castle_prefab.h"
#include "scenes/scene_camera.h"
#include "tests/scenes/world/brick_loop_fixture.h"

namespace game::testing {
namespace {

using T = Collectabletype;

/// Records what the power-ups ask of the camera, the effects and the pop-ups.
class RecordingFx : public MonoBehaviour, public IPowerUpFx {
public:
    // A null parent is recorded as well, so particles and parents stay in step and the same index
    // describes one spawn.
    void SpawnParticle(ParticleType type, const Vector3& /*at*/, Transform* parent) override {
        particles.push_back(type);
        parents.push_back(parent);
    }
    void HealPopUp(int amount, const Vector3& /*at*/) override { heals.push_back(amount); }
    void SetCameraDistance(float distance) override { distances.push_back(distance); }
    void SetCameraDistance() override { distances.push_back(-1.f); }
    void ShakeCamera(float intensity, float /*time*/) override { shakes.push_back(intensity); }

    std::vector<ParticleType> particles;
    std::vector<Transform*> parents;
    std::vector<int> heals;
    /// -1 stands for the framing recomputed from the hero's castles.
    std::vector<float> distances;
    std::vector<float> shakes;
};

// Adds to the arena what the effects act on: a stick controller that holds the hero's speed,
// agents that hold the enemies' speed, and a recorder in place of the real camera, particles and
// pop-ups. Tests apply an effect with CollectableEffect, let game time pass with Play and read the
// flags, speeds and recorder.
class PowerUpTest : public BrickLoopTest {
protected:
    void SetUp() override {
        BrickLoopTest::SetUp();
        // The ground mask below holds Default alone, so on the Fighter layer the hero's own body
        // is not taken for ground.
        hero->gameObject()->layer = LayerMask::NameToLayer("Fighter");
        auto* body = hero->gameObject()->AddComponent<CharacterController>();
        body->SetCenter(Vector3::up);
        joystick = hero->gameObject()->AddComponent<JoystickController>();
        joystick->CharacterController = body;
        joystick->GroundMask = LayerMask::GetMask({"Default"});
        // The speed a buff has to return to; the tests read it back as 8 when the boost or the
        // slowing ends.
        joystick->Speed = Hero::kMinSpeed;
        fx = GameObject::Create("Fx")->AddComponent<RecordingFx>();
        // Sends the effects' calls to this test's own recorder, whose lists start empty. Set
        // before any arena is made, so no call goes elsewhere.
        IPowerUpFx::singleton = fx;
        scenes::MakeMainCamera({0.f, 55.f, -45.f}, {0.f, 0.f, 0.f}, Color::white);
    }

    /// An enemy with an agent, listed by the level, with its home castle far away.
    Enemy* MakeFoe(Level& level, const Vector3& at) {
        const std::string name = "Foe" + std::to_string(level.Enemies.size());
        Enemy* enemy = MakeFighter(name, at);
        // The agent is where an enemy's speed lives and what Speed() reads; without one that
        // helper would follow a null reference.
        enemy->agent = enemy->gameObject()->AddComponent<NavMeshAgent>();
        enemy->agent->speed = Enemy::kMinSpeed;
        enemy->Hero = hero;
        Castle* castle = MakeCastle(nullptr, at + Vector3{0, 0, 40});
        // Ownership is written on both sides, castle to enemy here and enemy to castle below, and
        // the two must agree.
        castle->ActorBelong = enemy;
        enemy->Castles.emplace_back(castle);
        level.Enemies.emplace_back(enemy);
        level.Actors.emplace_back(enemy);
        level.Damageable.emplace_back(enemy);
        ++level.EnemyCount;
        return enemy;
    }
    // An enemy's speed is its agent's, the hero's is the stick controller's. Whatever is not an
    // Enemy is taken for the hero, so the function suits just these two kinds.
    static float Speed(const Actor& actor) {
        if (const auto* enemy = dynamic_cast<const Enemy*>(&actor)) return enemy->agent->speed;
        return JoystickController::singleton->Speed;
    }
    // A null reference counts as not shown. EXPECT_FALSE therefore also accepts an object that was
    // never set, which is why the tests first see most of these objects shown.
    static bool Shows(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    /// Steps `seconds` of game time (the match runs faster than real time).
    void Play(float seconds) { world.StepSeconds(seconds / Time::timeScale()); }

    JoystickController* joystick = nullptr;
    RecordingFx* fx = nullptr;
};

TEST_F(PowerUpTest, SpeedHoldsThirteenForItsSecondsAndALaterPickUpOnlyAddsItsSeconds) {
    Level* level = MakeArena(0);
    Enemy* foe = MakeFoe(*level, {10, 0, 10});
    world.StepFrames(2);
    // The hero and an enemy keep their speed in different places, so the same timings are run on
    // both, one after the other.
    for (Actor* actor : {static_cast<Actor*>(hero), static_cast<Actor*>(foe)}) {
        SCOPED_TRACE(actor->gameObject()->name);
        actor->CollectableEffect(T::SpeedUp);

        EXPECT_TRUE(actor->isSpeedUpBuffed);
        EXPECT_FLOAT_EQ(Speed(*actor), 13.f);
        EXPECT_FLOAT_EQ(actor->animator->speed, 1.5f);
        for (const Ref<GameObject>& streak : actor->SpeedParticleobjects)
            EXPECT_TRUE(Shows(streak));
        // The recorder is shared by both rounds, so the last entry is the one that belongs to this
        // fighter's pick-up.
        EXPECT_EQ(fx->particles.back(), ParticleType::SpeedCollectable);
        EXPECT_EQ(fx->parents.back(), actor->transform());
        Play(2.f);
        actor->CollectableEffect(T::SpeedUp);
        // 4 s left and 6 more: 10 s from here, counted once.
        EXPECT_NEAR(actor->SpeedDuration, 10.f, 0.05f);
        // Looks at both sides of the end: at 9.8 s the speed still holds, at 10.2 s it is gone. A
        // countdown run twice would be over at about 5 s and fail here.
        Play(9.8f);
        EXPECT_TRUE(actor->isSpeedUpBuffed);
        EXPECT_FLOAT_EQ(Speed(*actor), 13.f);
        Play(0.4f);
        EXPECT_FALSE(actor->isSpeedUpBuffed);
        EXPECT_FLOAT_EQ(Speed(*actor), 8.f);
        EXPECT_FLOAT_EQ(actor->animator->speed, 1.f);
        // The remaining time must end at exactly zero, or the leftover would lengthen the next
        // pick-up.
        EXPECT_FLOAT_EQ(actor->SpeedDuration, 0.f);
        for (const Ref<GameObject>& streak : actor->SpeedParticleobjects)
            EXPECT_FALSE(Shows(streak));
    }
}

TEST_F(PowerUpTest, AShieldKeepsHealthAndBricksThroughHitsAndBumpsUntilItsTimeIsUp) {
    Level* level = MakeArena(10);
    world.StepFrames(2);
    Carry(*level, *hero, 5);
    hero->CollectableEffect(T::Shield);
    EXPECT_TRUE(Shows(hero->ShieldParticleObject));
    Play(2.f);
    hero->CollectableEffect(T::Shield);
    EXPECT_NEAR(hero->ShieldDuration, 10.f, 0.05f);
    // Three hits and then a bump's knock-off, all under the shield. DropCubes answers nullptr and
    // leaves the five bricks in place.
    for (int i = 0; i < 3; ++i) hero->GetDamage(false, true, false);
    EXPECT_EQ(hero->DropCubes(true), nullptr);
    EXPECT_FLOAT_EQ(hero->CurrentHealth, 100.f);
    EXPECT_EQ(hero->BackStack.size(), 5u);
    Play(9.8f);
    EXPECT_TRUE(hero->isShieldpBuffed);
    Play(0.4f);
    EXPECT_FALSE(hero->isShieldpBuffed);
    EXPECT_FALSE(Shows(hero->ShieldParticleObject));
    // The same hit hurts once the time is up, which shows that the shield, not the kind of hit,
    // kept the health at 100.
    hero->GetDamage(false, true, false);
    EXPECT_LT(hero->CurrentHealth, 100.f);
}

// All times count from the first pick-up, not from the last: at `stillOn` the magnet must still
// work, at `over` it must have ended.
struct MagnetCase {
    std::vector<float> pickUps;  // seconds from the first
    float stillOn;
    float over;
};

class MagnetTest : public PowerUpTest, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(MagnetTest, AMagnetWidensThePickUpRadiusAndEachPickUpCountsTheTimeDown) {
    const MagnetCase& c = GetParam();
    MakeArena(0);
    float now = 0.f;
    for (const float at : c.pickUps) {
        // Turns times counted from the start into steps. For pick-ups at 0 and 2 it plays 0 s and
        // then 2 s, and the check at 6.8 s plays the 4.8 s that remain.
        Play(at - now);
        now = at;
        hero->CollectableEffect(T::Magnet);
    }
    EXPECT_FLOAT_EQ(hero->CollectCollider->radius(), 9.f);
    EXPECT_TRUE(Shows(hero->MagnetParticleObject));
    Play(c.stillOn - now);
    EXPECT_TRUE(hero->isMagnetBuffed);
    EXPECT_FLOAT_EQ(hero->CollectCollider->radius(), 9.f);
    // With two pick-ups the second comes at 2 s and leaves 10 s, which two countdowns use up in 5.
    // The end is thus due at 7 s, inside the window from 6.8 to 7.2.
    Play(c.over - c.stillOn);
    EXPECT_FALSE(hero->isMagnetBuffed);
    EXPECT_FALSE(Shows(hero->MagnetParticleObject));
    // Back within the plain range at once, and narrowed back to the least soon after.
    EXPECT_LE(hero->CollectCollider->radius(), 2.f);
    // The range shrinks over time after the magnet, so the exact least radius can be asked for
    // only after a pause.
    Play(3.f);
    EXPECT_FLOAT_EQ(hero->CollectCollider->radius(), 0.68f);
}

// A second magnet adds 6 s to the 4 left and counts them down twice: over in about 5 s.
INSTANTIATE_TEST_SUITE_P(PickUps, MagnetTest,
                         ::testing::Values(MagnetCase{{0.f}, 5.9f, 6.1f},
                                           MagnetCase{{0.f, 2.f}, 6.8f, 7.2f}),
                         [](const auto& info) {
                             // Test names must be unique within a suite. This tells cases apart by
                             // one pick-up or several, so a further case with several needs a name
                             // of its own.
                             return info.param.pickUps.size() == 1 ? "One" : "TwoOverlapping";
                         });

// `after` is the whole stack once the batch has landed, not the number added: 15 doubled is 30, 5
// with the adder is 15.
struct BatchCase {
    T type;
    int carried;
    std::size_t after;
};

/// The batch holders that landed on `actor`'s carrier.
int Batches(const Actor& actor) {
    // A landed batch remains as a named child of the stack's carrier, so counting those children
    // tells how many landed, even when a batch brought no bricks.
    int count = 0;
    for (int i = 0; i < actor.StackRig->childCount(); ++i)
        if (actor.StackRig->GetChild(i)->gameObject()->name == "BrickBatch") ++count;
    return count;
}

class BrickBatchTest : public PowerUpTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BrickBatchTest, TheDoublerDoublesTheStackAndTheAdderAddsTen) {
    const BatchCase& c = GetParam();
    // The arena has 20 bricks, yet the case of 15 doubled ends with 30, so the added bricks cannot
    // all come from the ground.
    Level* level = MakeArena(20);
    world.StepFrames(2);
    Carry(*level, *hero, c.carried);
    hero->CollectableEffect(c.type);
    // The bricks travel in their batch first; the stack and the holder are checked once it has had
    // time to land.
    Play(1.5f);
    EXPECT_EQ(hero->BackStack.size(), c.after);
    // Every batch lands, an empty one too, and the carrying pose goes on.
    EXPECT_EQ(Batches(*hero), 1);
    EXPECT_TRUE(hero->rigBuilder->enabled());
}

INSTANTIATE_TEST_SUITE_P(Stacks, BrickBatchTest,
                         ::testing::Values(BatchCase{T::Double, 0, 0}, BatchCase{T::Double, 15, 30},
                                           BatchCase{T::Adder, 0, 10}, BatchCase{T::Adder, 5, 15}),
                         [](const auto& info) {
                             // Gives names such as DoubleOn15 and AdderOn0, built of letters and
                             // digits because the test framework allows no spaces or signs there.
                             return std::string(info.param.type == T::Double ? "Double" : "Adder") +
                                    "On" + std::to_string(info.param.carried);
                         });

TEST_F(PowerUpTest, HealthHealsTenForTheHeroAndTwentyForAnEnemyNeverPastTheMaximum) {
    Level* level = MakeArena(0);
    Enemy* foe = MakeFoe(*level, {10, 0, 10});
    world.StepFrames(2);
    // Five below the maximum, so a heal of 10 has to stop at 100 and not reach 105. The enemy at
    // 50 has room for its full 20.
    hero->CurrentHealth = 95.f;
    hero->CollectableEffect(T::Health);
    EXPECT_FLOAT_EQ(hero->CurrentHealth, 100.f);
    foe->CurrentHealth = 50.f;
    foe->CollectableEffect(T::Health);
    EXPECT_FLOAT_EQ(foe->CurrentHealth, 70.f);
    // The pop-up shows the whole heal, even the part past the maximum.
    EXPECT_EQ(fx->heals, (std::vector<int>{10, 20}));
    EXPECT_EQ(fx->particles, (std::vector<ParticleType>{ParticleType::HealthCollectable,
                                                        ParticleType::HealthCollectable}));
}

// Both directions are tried: an enemy's snail slows the hero and the other enemy, then the hero's
// snail slows the two enemies. The caster is spared each time.
TEST_F(PowerUpTest, ASnailSlowsEveryOtherFighterForItsTimeAndThenRestoresThem) {
    Level* level = MakeArena(0);
    Enemy* caster = MakeFoe(*level, {10, 0, 10});
    Enemy* other = MakeFoe(*level, {-10, 0, 10});
    world.StepFrames(2);
    gameManager->isStarted = true;
    caster->CollectableEffect(T::Snail);
    for (Actor* slowed : {static_cast<Actor*>(hero), static_cast<Actor*>(other)}) {
        EXPECT_TRUE(slowed->isSnailBuffed);
        EXPECT_TRUE(Shows(slowed->StunnedParticleObject));
        EXPECT_FLOAT_EQ(Speed(*slowed), 2.f);
        EXPECT_FLOAT_EQ(slowed->animator->speed, 0.25f);
    }
    EXPECT_FALSE(caster->isSnailBuffed);
    EXPECT_FALSE(Shows(caster->StunnedParticleObject));
    // The chase speed rules hold still while slowed.
    Play(5.8f);
    // At 5.8 s the slow speed must still be exact: any rule that adjusts speed in the meantime
    // would show as a drift from 2.
    EXPECT_FLOAT_EQ(Speed(*hero), 2.f);
    EXPECT_FLOAT_EQ(Speed(*other), 2.f);
    // Brings the time to 6.2 s, just past the six seconds of the snail.
    Play(0.4f);
    for (Actor* slowed : {static_cast<Actor*>(hero), static_cast<Actor*>(other)}) {
        EXPECT_FALSE(slowed->isSnailBuffed);
        EXPECT_FALSE(Shows(slowed->StunnedParticleObject));
        // Looser than the exact 2 above, since once the slowing ends the speed may be adjusted
        // again before it is read.
        EXPECT_NEAR(Speed(*slowed), 8.f, 0.1f);
        EXPECT_FLOAT_EQ(slowed->animator->speed, 1.f);
    }
    // The hero's snail slows the enemies.
    hero->CollectableEffect(T::Snail);
    // Read without a step in between: the slowing takes hold within the CollectableEffect call.
    EXPECT_FLOAT_EQ(Speed(*caster), 2.f);
    EXPECT_FLOAT_EQ(Speed(*other), 2.f);
    EXPECT_FALSE(hero->isSnailBuffed);
}

TEST_F(PowerUpTest, ADyingFighterEndsEveryBuffItCarriesOrCastsAndTakesNoMore) {
    Level* level = MakeArena(0);
    Enemy* caster = MakeFoe(*level, {10, 0, 10});
    Enemy* slowedFoe = MakeFoe(*level, {-10, 0, 10});
    world.StepFrames(2);
    // Gives the caster one buff of each timed kind, so a single death has to end them all,
    // including the snail that sits on others.
    for (T type : {T::SpeedUp, T::Shield, T::Magnet, T::Cloud, T::Snail})
        caster->CollectableEffect(type);
    Play(1.f);
    ASSERT_TRUE(hero->isSnailBuffed);
    ASSERT_TRUE(caster->lightingController->gameObject()->activeSelf());
    // Dies while slowed by someone else: its flag and its stun effect go at once, but its speed is
    // left at 2, as the end of the test checks.
    slowedFoe->Die();
    EXPECT_FALSE(slowedFoe->isSnailBuffed);
    EXPECT_FALSE(Shows(slowedFoe->StunnedParticleObject));
    caster->Die();
    EXPECT_FALSE(caster->isSpeedUpBuffed);
    EXPECT_FALSE(caster->isShieldpBuffed);
    EXPECT_FALSE(caster->isMagnetBuffed);
    EXPECT_FALSE(caster->isCloudBuffed);
    EXPECT_FALSE(caster->lightingController->gameObject()->activeSelf());
    for (const Ref<GameObject>& object :
         {caster->ShieldParticleObject, caster->MagnetParticleObject,
          caster->SpeedParticleobjects[0]})
        EXPECT_FALSE(Shows(object));
    // Its snail lets the hero go at once.
    EXPECT_FALSE(hero->isSnailBuffed);
    // No time has passed since the caster's death, so the hero's effect and speed are restored by
    // the death itself and not by the snail's timer.
    EXPECT_FALSE(Shows(hero->StunnedParticleObject));
    EXPECT_FLOAT_EQ(Speed(*hero), 8.f);
    // Nothing acts on the dead afterwards: no timer restores the slowed foe, no effect is taken.
    caster->CollectableEffect(T::Shield);
    // Seven seconds outlast the snail's six, so a countdown left running would have fired by now
    // and set the slowed foe's speed back to 8.
    Play(7.f);
    EXPECT_FALSE(caster->isShieldpBuffed);
    EXPECT_FLOAT_EQ(slowedFoe->agent->speed, 2.f);
    EXPECT_FALSE(hero->isSnailBuffed);
}

// Complements the enemy's death above: the hero's speed time drops to zero and the pick-up range
// to its least value at once, with no gradual narrowing.
TEST_F(PowerUpTest, ADeadHeroCountsNoBuffDown) {
    MakeArena(0);
    world.StepFrames(2);
    hero->CollectableEffect(T::SpeedUp);
    hero->CollectableEffect(T::Magnet);
    Play(1.f);
    hero->Die();
    EXPECT_FALSE(hero->isSpeedUpBuffed);
    EXPECT_FLOAT_EQ(hero->SpeedDuration, 0.f);
    EXPECT_FALSE(hero->isMagnetBuffed);
    EXPECT_FLOAT_EQ(hero->CollectCollider->radius(), 0.68f);
    // A magnet countdown still running would restore the radius it noted.
    hero->CollectCollider->SetRadius(5.f);
    Play(7.f);
    EXPECT_FLOAT_EQ(hero->CollectCollider->radius(), 5.f);
}

// CheckRevive is a fall, not a death: unlike Die() it ends no buff, and the timers go on while the
// hero lies there.
TEST_F(PowerUpTest, TheHerosBuffsRunOutInTheirOwnTimeAcrossAFallAndARevive) {
    Level* level = MakeArena(0);
    Enemy* foe = MakeFoe(*level, {10, 0, 10});
    world.StepFrames(2);
    for (T type : {T::SpeedUp, T::Magnet, T::Cloud, T::Snail}) hero->CollectableEffect(type);
    Play(1.f);
    hero->CheckRevive();  // falls for the revive offer
    Play(2.f);
    // Three seconds after the pick-ups and two after the fall, both the hero's own buff and the
    // snail it cast are still on.
    EXPECT_TRUE(hero->isSpeedUpBuffed);
    EXPECT_TRUE(foe->isSnailBuffed);
    hero->isAlive = true;  // revived
    // Adds up to 10.5 s since the pick-ups, past the 6 s buffs and also past the cloud's 10 s.
    Play(7.5f);
    EXPECT_FALSE(hero->isSpeedUpBuffed);
    EXPECT_FALSE(Shows(hero->SpeedParticleobjects[0]));
    EXPECT_FALSE(hero->isMagnetBuffed);
    EXPECT_LE(hero->CollectCollider->radius(), 2.f);
    EXPECT_FALSE(hero->isCloudBuffed);
    EXPECT_FALSE(hero->lightingController->gameObject()->activeSelf());
    EXPECT_FALSE(foe->isSnailBuffed);
    EXPECT_NEAR(Speed(*foe), 8.f, 0.1f);
    // A new pick-up starts a buff of its own again.
    hero->CollectableEffect(T::SpeedUp);
    // Six and not more: nothing is left over from the first buff, and the fall has not blocked a
    // new countdown.
    EXPECT_NEAR(hero->SpeedDuration, 6.f, 0.05f);
    Play(6.2f);
    EXPECT_FALSE(hero->isSpeedUpBuffed);
}

TEST_F(PowerUpTest, ABrickStillFlyingToTheMagnetWhenItEndsLandsInItsSlot) {
    Level* level = MakeArena(5);
    world.StepFrames(2);
    // Far from the pile, so the magnet's reach takes nothing by itself.
    hero->transform()->SetPosition({25, 0, 25});
    world.StepFrames(2);
    hero->CollectableEffect(T::Magnet);
    // Stops 0.2 s before the end, so the brick taken next is still on its way when the magnet runs
    // out.
    Play(Actor::kBuffSeconds - 0.2f);
    ASSERT_TRUE(hero->isMagnetBuffed);
    Carry(*level, *hero, 1);
    Block* brick = hero->BackStack.back().Get();
    // Passes both the magnet's end and the brick's landing, so what follows describes the brick at
    // rest.
    Play(1.f);
    EXPECT_FALSE(hero->isMagnetBuffed);
    EXPECT_TRUE(brick->gameObject()->activeInHierarchy());
    EXPECT_EQ(brick->transform()->parent(), hero->StackRig.Get());
    // A carried brick's collider is off, and as the only brick it sits at the height StackOffset.
    // Had the magnet's end broken off the flight, the parent or the height would be wrong.
    EXPECT_FALSE(brick->collider->enabled());
    EXPECT_NEAR(brick->transform()->localPosition().y, hero->StackOffset, 1e-3f);
    EXPECT_EQ(hero->BackStack.size(), 1u);
}

TEST_F(PowerUpTest, AnEnemysQuestionDrawsAnotherEffectAndTheLogNamesBoth) {
    Level* level = MakeArena(0);
    Enemy* foe = MakeFoe(*level, {10, 0, 10});
    world.StepFrames(2);
    // Queues two draws. The first is Question itself, which must be refused and drawn again; the
    // second gives the shield.
    world.random().PushInt(static_cast<int>(T::Question));  // drawn again
    world.random().PushInt(static_cast<int>(T::Shield));
    foe->CollectableEffect(T::Question);
    EXPECT_TRUE(foe->isShieldpBuffed);
    EXPECT_EQ(LogCount("Power-up effect Question on " + foe->gameObject()->name), 1);
    // One line for the question and one for the effect it turned into, each exactly once: the
    // refused draw must not be logged as a second Question.
    EXPECT_EQ(LogCount("Power-up effect Shield on " + foe->gameObject()->name), 1);
}

TEST_F(PowerUpTest, TheHerosStartSpeedBoostIsASpeedBuffOfItsSeconds) {
    // Stored before the arena is made, so the start of the match finds a boost of 10 s waiting.
    PlayerPrefs::SetInt("FasterBuff", 10);
    MakeArena(0);
    Play(0.9f);
    EXPECT_FALSE(hero->isSpeedUpBuffed);
    // The boost begins about a second into the match: not yet at 0.9 s, on at 1.1 s.
    Play(0.2f);
    EXPECT_TRUE(hero->isSpeedUpBuffed);
    EXPECT_FLOAT_EQ(joystick->Speed, 13.f);
    // The stored seconds are spent when the boost begins, so the next match does not get them
    // again. The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("FasterBuff", -1), 0);
    Play(9.6f);
    EXPECT_TRUE(hero->isSpeedUpBuffed);
    // From a start at about 1 s the ten seconds end at about 11. The checks stand at 10.7 s, still
    // on, and 11.1 s, over.
    Play(0.4f);
    EXPECT_FALSE(hero->isSpeedUpBuffed);
}

class MeteorTest : public PowerUpTest {
protected:
    /// Enemy castles at `values`, the hero's castle at 175 and a neutral castle.
    Level* MakeCastles(const std::vector<float>& values) {
        Level* level = MakeLevel([&](Level& level, Transform* root) {
            level.PlayerCastle =
                scenes::CastlePrefab::Build("PlayerCastle", root, {0, 0, -20}, hero->color);
            // The castles stand in a row at z = 20, with x = -10 for the first and 10 for the
            // second; each owner is put 8 units in front of its castle below.
            for (std::size_t i = 0; i < values.size(); ++i)
                scenes::CastlePrefab::Build("EnemyCastle" + std::to_string(i), root,
                                            {20.f * static_cast<float>(i) - 10.f, 0, 20},
                                            Color::red);
            scenes::CastlePrefab::Build("Neutral", root, {25, 0, 0}, Color::white);
            MakePileRig(level, root);
        });
        hero->level = level;
        world.StepFrames(2);
        for (std::size_t i = 0; i < values.size(); ++i) {
            Enemy* foe = MakeFoe(*level, {20.f * static_cast<float>(i) - 10.f, 0, 12});
            Castle* castle = CastleNamed(*level, "EnemyCastle" + std::to_string(i));
            castle->ActorBelong = foe;
            // Put at the front, before the far castle MakeFoe gave it, so that the castle in the
            // level is the enemy's first one.
            foe->Castles.insert(foe->Castles.begin(), castle);
            castle->StackCount = values[i];
            // Setting StackCount alone changes just the number; the two calls after it bring the
            // castle in line with it.
            castle->calculate(false);
            castle->EnableCastle(false);
        }
        Castle* neutral = CastleNamed(*level, "Neutral");
        neutral->StackCount = Castle::kNeutralCount;
        level->NeutralizedCastles.emplace_back(neutral);
        level->PlayerCastle->StackCount = 175.f;
        level->PlayerCastle->calculate(false);
        level->PlayerCastle->EnableCastle(false);
        controller = scenes::BuffPrefabs::MakeMeteorController(nullptr);
        // The level changes play out before the shower.
        Play(1.f);
        // Comes last: the counts are set and the level changes are over before the match runs.
        gameManager->StartMatch();
        return level;
    }
    static Castle* CastleNamed(Level& level, const std::string& name) {
        // Fighters and castles share this list. The cast gives nullptr for a fighter, which is
        // passed over.
        for (const Ref<IDamageable>& d : level.Damageable)
            if (auto* castle = dynamic_cast<Castle*>(d.Get());
                castle != nullptr && castle->gameObject()->name == name)
                return castle;
        // No such castle. The callers use the result unchecked, so they may ask only for names
        // that MakeCastles has built.
        return nullptr;
    }
    /// Runs the shower to its end; false if it never ends.
    bool RunShower(Actor& caster) {
        caster.CollectableEffect(T::Meteor);
        world.StepFrame();
        // Without this check a shower that never began would pass, since the wait below ends as
        // soon as MeteorActive is false.
        if (!caster.MeteorActive) return false;
        return world.RunUntil([&] { return !caster.MeteorActive; }, 3000);
    }

    MeteorController* controller = nullptr;
};

TEST_F(MeteorTest, TheHerosShowerHitsEveryEnemyCastleFourToSevenTimesAndSparesTheRest) {
    // Within one level band each, so no level change swallows a hit.
    Level* level = MakeCastles({170.f, 250.f});
    ASSERT_TRUE(RunShower(*hero));
    const std::pair<const char*, float> targets[] = {{"EnemyCastle0", 170.f},
                                                     {"EnemyCastle1", 250.f}};
    for (const auto& [name, start] : targets) {
        SCOPED_TRACE(name);
        const float taken = start - CastleNamed(*level, name)->StackCount;
        // Each hit takes 7, so four hits take 28 and seven take 49.
        EXPECT_GE(taken, 28.f);
        EXPECT_LE(taken, 49.f);
        // The loss must be a whole number of hits: 35 / 7 = 5 passes, while 30 / 7 is cut down to
        // 4 and differs.
        EXPECT_FLOAT_EQ(taken / 7.f, static_cast<float>(static_cast<int>(taken / 7.f)));
    }
    EXPECT_FLOAT_EQ(level->PlayerCastle->StackCount, 175.f);
    EXPECT_FLOAT_EQ(CastleNamed(*level, "Neutral")->StackCount, Castle::kNeutralCount);
    // The targets of the hero's shower are the two enemy castles alone; its own, the neutral one
    // and the foes themselves are not among them.
    EXPECT_EQ(controller->DamageablesInRange.size(), 2u);
    // The camera pulls back for the shower, shakes once per castle and then reframes.
    EXPECT_EQ(fx->distances, (std::vector<float>{60.f, -1.f}));
    EXPECT_EQ(fx->shakes, (std::vector<float>{2.4f, 2.4f}));
}

TEST_F(MeteorTest, AnEnemysShowerHitsTheHeroAndTheOtherEnemiesButNotItsOwnCastles) {
    Level* level = MakeCastles({170.f, 250.f});
    // The first enemy owns EnemyCastle0, which therefore has to keep its full 170.
    auto* caster = level->Enemies[0].Get();
    ASSERT_TRUE(RunShower(*caster));
    EXPECT_FLOAT_EQ(CastleNamed(*level, "EnemyCastle0")->StackCount, 170.f);
    // At least four hits of 7 must land on each castle that is not the caster's: 250 falls to 222
    // or less, the hero's 175 to 147 or less.
    EXPECT_LE(CastleNamed(*level, "EnemyCastle1")->StackCount, 250.f - 28.f);
    EXPECT_LE(level->PlayerCastle->StackCount, 175.f - 28.f);
    // Only the hero's shower moves the camera.
    EXPECT_TRUE(fx->distances.empty());
    EXPECT_TRUE(fx->shakes.empty());
}

TEST_F(MeteorTest, MeteorsFallFromAtMostThirtyUpWithinFifteenAndLandWithinThreeOfTheCastle) {
    Level* level = MakeCastles({170.f});
    const Vector3 centre = CastleNamed(*level, "EnemyCastle0")->transform()->position();
    hero->CollectableEffect(T::Meteor);
    int landed = 0;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Every frame looks at all meteors then in the scene, so the limits are checked along
            // the whole fall and not just at its ends.
            for (MeshRenderer* shape : engine::FindObjectsOfType<MeshRenderer>()) {
                // rfind with position 0 compares the beginning of the name alone, so this skips
                // whatever does not start with the prefix.
                if (shape->gameObject()->name.rfind("Meteor (", 0) != 0) continue;
                const Vector3 at = shape->transform()->position();
                // The height is replaced by the castle's, which leaves the distance along the
                // ground.
                const float aside = Vector3::Distance({at.x, centre.y, at.z}, centre);
                EXPECT_GE(at.y, centre.y - 0.01f);
                EXPECT_LE(at.y, centre.y + 30.f);
                EXPECT_LE(aside, 15.f);
                // Down to within 0.01 of the castle's height a meteor counts as landed, and the
                // permitted distance narrows from 15 to 3.
                if (at.y < centre.y + 0.01f) {
                    ++landed;
                    EXPECT_LE(aside, 3.f);
                }
            }
            return !hero->MeteorActive;
        },
        3000));
    // A castle is hit at least four times, so at least four landings must have been seen. It also
    // keeps the limits above from passing with no meteor at all.
    EXPECT_GE(landed, 4);
}

TEST_F(MeteorTest, WithNoCastleToHitTheShowerOnlyWaitsASecond) {
    // Leaves just the hero's own castle and the neutral one, neither of which its shower may hit.
    Level* level = MakeCastles({});
    level->PlayerCastle->StackCount = 50.f;
    hero->CollectableEffect(T::Meteor);
    int frames = 0;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            ++frames;
            return !hero->MeteorActive;
        },
        300));
    EXPECT_NEAR(static_cast<float>(frames) * world.frameTime, 1.f, 0.2f);
    EXPECT_FLOAT_EQ(level->PlayerCastle->StackCount, 50.f);
}

class CloudTest : public PowerUpTest {
protected:
    /// Runs until `actor`'s health falls; false if it never does within `seconds`.
    bool HurtWithin(Actor& actor, float seconds) {
        // Health is noted at the call, so a fighter that was struck earlier has to lose more
        // before this returns true.
        const float before = actor.CurrentHealth;
        return world.RunUntil([&] { return actor.CurrentHealth < before; },
                              static_cast<int>(seconds / world.frameTime));
    }
    // An enemy is held in place by switching its agent off. A dead one reads as not walking too,
    // which the last test uses.
    static bool Walking(const Enemy& enemy) { return enemy.agent->enabled(); }
    /// An enemy next to the hero whose cloud has begun its first aim; nullptr if it never does.
    Enemy* AimingCarrier() {
        Level* level = MakeArena(0);
        hero->transform()->SetPosition({0, 0, 0});
        Enemy* carrier = MakeFoe(*level, {1, 0, 1});
        world.StepFrames(2);
        // The agent is on when the cloud is taken, so the first frame with it off marks the start
        // of the aim.
        carrier->CollectableEffect(T::Cloud);
        return world.RunUntil([&] { return !Walking(*carrier); }, 100) ? carrier : nullptr;
    }
};

TEST_F(CloudTest, TheCloudStrikesAsManyNearbyFightersAsItHasBoltsNeverItsCarrierOrCastles) {
    Level* level = MakeArena(0);
    hero->transform()->SetPosition({0, 0, 0});
    std::vector<Enemy*> near;
    // The four stand between about 2 and 3.2 units from the hero, all within reach, so the number
    // of bolts and not the distance limits who is hurt. The fifth is 12 away.
    for (int i = 0; i < 4; ++i)
        near.push_back(MakeFoe(*level, {1.5f * static_cast<float>(i) - 2.f, 0, 2}));
    Enemy* far = MakeFoe(*level, {0, 0, 12});
    world.StepFrames(2);
    hero->CollectableEffect(T::Cloud);
    ASSERT_TRUE(
        world.RunUntil([&] { return hero->lightingController->cloudobject->activeSelf(); }, 10));
    // Stops in the frame in which the first loss shows. The count after it is taken in that same
    // frame, so the bolts have to strike together.
    ASSERT_TRUE(world.RunUntil(
        [&] {
            int hurt = 0;
            for (Enemy* enemy : near) hurt += enemy->CurrentHealth < 100.f ? 1 : 0;
            return hurt > 0;
        },
        200));
    int hurt = 0;
    for (Enemy* enemy : near) hurt += enemy->CurrentHealth < 100.f ? 1 : 0;
    EXPECT_EQ(hurt, scenes::BuffPrefabs::kCloudBolts);
    EXPECT_FLOAT_EQ(far->CurrentHealth, 100.f);
    EXPECT_FLOAT_EQ(hero->CurrentHealth, 100.f);
    EXPECT_FLOAT_EQ(HeroCastle(*level)->StackCount, 0.f);
    // A struck fighter is struck again about 2 s later.
    EXPECT_TRUE(HurtWithin(*near[0], 2.3f));
    // The cloud goes off after its 10 s.
    Play(8.f);
    // By now the cloud's time has passed; the flag, the controller and the cloud's own object must
    // all be off, not just one of them.
    EXPECT_FALSE(hero->isCloudBuffed);
    EXPECT_FALSE(hero->lightingController->gameObject()->activeSelf());
    EXPECT_FALSE(hero->lightingController->cloudobject->activeSelf());
}

TEST_F(CloudTest, AnEnemyCarrierStandsStillWhileItsCloudAimsAndAnAimCutShortFreesIt) {
    Enemy* carrier = AimingCarrier();
    ASSERT_NE(carrier, nullptr);
    // The aim lasts about a second and ends with the strike, after which the carrier may walk
    // again.
    ASSERT_TRUE(HurtWithin(*hero, 1.1f));
    EXPECT_TRUE(Walking(*carrier));
    // The next aim, switched off halfway.
    ASSERT_TRUE(world.RunUntil([&] { return !Walking(*carrier); }, 200));
    Play(0.5f);
    // Cut off here, the aim never comes to its strike, so the switching off itself has to give the
    // agent back; otherwise the enemy would stand still for good.
    carrier->lightingController->gameObject()->SetActive(false);
    EXPECT_TRUE(Walking(*carrier));
}

TEST_F(CloudTest, ACarrierThatDiesDuringTheAimStrikesNobody) {
    Enemy* carrier = AimingCarrier();
    ASSERT_NE(carrier, nullptr);
    carrier->Die();
    // Three seconds are well beyond the aim's second or so, so a strike that was merely late would
    // still be caught.
    EXPECT_FALSE(HurtWithin(*hero, 3.f));
    // Unlike the aim cut short above, death must not set the carrier walking again.
    EXPECT_FALSE(Walking(*carrier));
    for (const Ref<LighteningObject>& bolt : carrier->lightingController->LighteningObject)
        EXPECT_FALSE(bolt->LightningPrefab->isShowing());
}

}  // namespace
}  // namespace game::testing
