// The ballista: opened by its castle's level four, built from poured bricks, aiming at the richest
// enemy castle and lobbing its stacked bricks at it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/camera_input/joystick_controller.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/pickups/block.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "scenes/ballista_prefab.h"
#include "scenes/ballista_ring.h"
#include "scenes/castle_prefab.h"
#include "scenes/effect_prefabs.h"
#include "tests/scenes/world/brick_loop_fixture.h"

namespace game::testing {
namespace {

// Builds on the brick-loop arena with the effect prefabs added. The helpers stack on one another:
// OpenBallista gives an opened, unbuilt ballista, BuiltBallista pours bricks until it is active,
// and ShootAndMiss adds a rival and spoils one shot in flight.
class BallistaTest : public BrickLoopTest {
protected:
    // Eight units beside the hero's castle at {0, 0, -14}, so a hero standing at the ballista is
    // well away from the castle's centre.
    static constexpr Vector3 kBallistaSpot{8, 0, -14};

    void SetUp() override {
        BrickLoopTest::SetUp();
        scenes::MakeEffects();
    }

    /// The hero's castle at level four with its ballista opened beside it.
    Balista* OpenBallista(Level& level) {
        Balista* balista =
            scenes::BallistaPrefab::Build("Balista", level.transform(), kBallistaSpot);
        balista->ActorBelong = hero;
        // Switched off first, so a ballista found active after calculate() was opened by the
        // castle and not by its prefab. The count of 121 is enough for level four: CastleTest has
        // 120 still at level three and 44 bricks of 2.75, which make 121, at level four.
        balista->gameObject()->SetActive(false);
        Castle* castle = HeroCastle(level);
        castle->Balista = balista;
        castle->StackCount = 121.f;
        castle->calculate(false);
        return balista;
    }
    // Half a unit off the centre counts as inside the drop area; four units, used in the drop flag
    // test, counts as outside.
    void StandIn(const Balista& balista) {
        hero->transform()->SetPosition(balista.transform()->position() + Vector3{0.5f, 0, 0});
    }
    /// Carries `bricks`, pours them and waits until the ballista is built.
    Balista* BuiltBallista(Level& level, int bricks) {
        Balista* balista = OpenBallista(level);
        Carry(level, *hero, bricks);
        // The bricks need this time to finish their jump onto the hero's back before the pouring
        // starts.
        world.StepSeconds(0.4f);
        StandIn(*balista);
        // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a function that
        // returns a value. A ballista that was not built in time is still returned, with the
        // failure recorded.
        EXPECT_TRUE(world.RunUntil([&] { return balista->isActiveted; }, 600));
        return balista;
    }
    /// A living rival with a castle at `at` holding `value`.
    Enemy* MakeRival(Level& level, const std::string& name, const Vector3& at, float value) {
        // The fighter stands six units from its castle. MakeFighter does not enter it in the
        // level, so it is added to Actors here; its castle goes into its own Castles list through
        // AddCastle.
        Enemy* rival = MakeFighter(name, at + Vector3{0, 0, 6});
        AddCastle(*rival, at, value);
        level.Actors.emplace_back(rival);
        return rival;
    }
    Castle* AddCastle(Actor& owner, const Vector3& at, float value) {
        // The name is the owner's plus "Castle", which is what the tests look for in the log: a
        // rival called "Rival" is hit as "RivalCastle".
        Castle* castle = scenes::CastlePrefab::Build(owner.gameObject()->name + "Castle", nullptr,
                                                     at, owner.color);
        castle->ActorBelong = &owner;
        castle->StackCount = value;
        castle->calculate(false);
        owner.Castles.emplace_back(castle);
        return castle;
    }
    /// Fires at a rival castle and, while the shot flies, makes it miss with `miss`: the brick
    /// must not lie where it came down.
    void ShootAndMiss(void (*miss)(Enemy&, Castle&)) {
        Level* level = MakeArena(25);
        // Twenty bricks build the ballista and leave ten on its stack, so there is ammunition for
        // the shot.
        Balista* balista = BuiltBallista(*level, 20);
        Enemy* rival = MakeRival(*level, "Rival", {-10, 0, 10}, 60.f);
        Castle* target = rival->Castles[0].Get();
        Ref<Block> shot;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                // The log is checked before the stack is read. Shots leave from the back of the
                // stack, so on the step that logs the fire, `shot` still holds the brick that was
                // last before it. Reading the stack first would replace it with the next brick in
                // line.
                if (LogCount("Balista fire => ") > 0) return true;
                if (!balista->Stack.empty()) shot = balista->Stack.back();
                return false;
            },
            600));
        ASSERT_TRUE(shot);
        EXPECT_TRUE(shot->gameObject()->activeSelf());
        // The change comes after the launch and before the landing, so the shot was aimed at a
        // valid target and the hit has to be judged when it arrives.
        miss(*rival, *target);
        // Longer than the flight: a shot that does land has hit within the same 1.1 seconds in the
        // settling brick test. It would have left 58 of the 60.
        world.StepSeconds(1.1f);
        EXPECT_FALSE(shot->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(target->StackCount, 60.f);
        EXPECT_EQ(LogCount("Balista hit => "), 0);
    }
};

// Follows 21 bricks through the build. Counts 1 to 10 leave the stack empty, the 11th is the first
// brick to be stacked, the 20th activates the ballista and sets the count back to 10, and the 21st
// makes it 11.
TEST_F(BallistaTest, TwentyPouredBricksBuildItAndTheLastTenStayAsAmmunition) {
    Level* level = MakeArena(25);
    Balista* balista = OpenBallista(*level);
    EXPECT_TRUE(balista->gameObject()->activeSelf());
    EXPECT_TRUE(balista->isInitialized);
    ASSERT_FALSE(balista->renderers.empty());
    EXPECT_TRUE(LiesFlat(*balista->renderers[0]));
    Carry(*level, *hero, 21);
    // A copy of the handles, because pouring empties BackStack and the fate of each brick is
    // checked at the end.
    const std::vector<Ref<Block>> carried = hero->BackStack;
    world.StepSeconds(0.4f);
    StandIn(*balista);

    // The waits must follow the order of the pour. The count passes through 10 twice, here with an
    // empty stack and again after the build with ten bricks on it.
    ASSERT_TRUE(world.RunUntil([&] { return balista->StackCount == 10; }, 300));
    EXPECT_TRUE(balista->Stack.empty());
    EXPECT_EQ(balista->tmp->text(), "10/20");
    ASSERT_TRUE(world.RunUntil([&] { return balista->StackCount == 11; }, 300));
    EXPECT_EQ(balista->Stack.size(), 1u);
    EXPECT_FALSE(balista->isActiveted);

    ASSERT_TRUE(world.RunUntil([&] { return balista->isActiveted; }, 300));
    EXPECT_EQ(balista->StackCount, 10);
    EXPECT_EQ(balista->Stack.size(), 10u);
    // The label still shows the finished build although the count is already 10; the next brick
    // switches it to the ammunition, "11/20".
    EXPECT_EQ(balista->tmp->text(), "20/20");
    EXPECT_TRUE(balista->transform()->Find("Frame")->gameObject()->activeSelf());
    EXPECT_FALSE(balista->renderers[0]->gameObject()->activeSelf());
    EXPECT_TRUE(balista->ActualCollider->enabled());
    EXPECT_TRUE(balista->navmeshobs->enabled());
    EXPECT_EQ(LogCount("Balista built => Balista"), 1);

    ASSERT_TRUE(world.RunUntil([&] { return hero->BackStack.empty(); }, 300));
    EXPECT_EQ(balista->StackCount, 11);
    EXPECT_EQ(balista->tmp->text(), "11/20");
    // Gives the last bricks time to finish their move, so that those used up are inactive and the
    // others hang on the stack rig when they are sorted below.
    world.StepSeconds(0.6f);
    // The first ten went into the build and back to the pool; the rest sit on the carrier.
    int pooled = 0;
    for (const Ref<Block>& brick : carried) {
        if (!brick->gameObject()->activeSelf()) {
            ++pooled;
        } else {
            EXPECT_EQ(brick->transform()->parent(), balista->StackRig.Get());
        }
    }
    EXPECT_EQ(pooled, 10);
}

TEST_F(BallistaTest, ItsDropRingFillsInTheOwnersColourBrickByBrickAndStaysFullOnceBuilt) {
    Level* level = MakeArena(25);
    Balista* balista = OpenBallista(*level);
    const auto* ring = balista->GetComponentInChildren<scenes::BallistaRing>();
    ASSERT_NE(ring, nullptr);
    // Counts the tiles whose material has exactly the hero's colour, so a tile in another shade
    // counts as unlit.
    const auto lit = [&] {
        int count = 0;
        for (const Ref<MeshRenderer>& tile : ring->tiles())
            count += tile->sharedMaterial()->color() == hero->color ? 1 : 0;
        return count;
    };
    world.StepFrames(1);
    EXPECT_EQ(lit(), 0);
    Carry(*level, *hero, 21);
    world.StepSeconds(0.4f);
    StandIn(*balista);
    ASSERT_TRUE(world.RunUntil([&] { return balista->StackCount == 7; }, 300));
    // The wait ends as soon as the count is 7, so the ring gets one more frame to show it before
    // the tiles are counted.
    world.StepFrames(1);
    EXPECT_EQ(lit(), 7);
    // The counter over the site says the same, on a canvas that draws it in the world.
    EXPECT_EQ(balista->tmp->text(), "7/20");
    const auto* canvas = balista->tmp->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);
    ASSERT_TRUE(world.RunUntil([&] { return balista->isActiveted; }, 300));
    world.StepFrames(1);
    EXPECT_EQ(lit(), scenes::BallistaRing::kTiles);
    // The ammunition's count starts again from ten: the ring stays full.
    ASSERT_TRUE(world.RunUntil([&] { return hero->BackStack.empty(); }, 300));
    world.StepFrames(1);
    EXPECT_EQ(lit(), scenes::BallistaRing::kTiles);
}

// The hero stays at the same spot with the same three bricks throughout. Only isStop changes
// between the two halves, so the stick alone explains why nothing is poured at first and
// everything afterwards.
TEST_F(BallistaTest, TheHeroPoursOnlyWhileItStandsStill) {
    Level* level = MakeArena(5);
    Balista* balista = OpenBallista(*level);
    auto* stick = GameObject::Create("Joystick")->AddComponent<JoystickController>();
    stick->isStop = false;  // a finger on the stick
    Carry(*level, *hero, 3);
    world.StepSeconds(0.4f);
    StandIn(*balista);
    world.StepSeconds(0.5f);
    EXPECT_EQ(balista->StackCount, 0);
    EXPECT_EQ(hero->BackStack.size(), 3u);
    stick->isStop = true;
    ASSERT_TRUE(world.RunUntil([&] { return hero->BackStack.empty(); }, 120));
    EXPECT_EQ(balista->StackCount, 3);
}

// With bricks and inside, the flag flips on each Update: true, false, true, false. If either
// condition is missing it stays false, so a single reading of false does not mean that the owner
// has left.
TEST_F(BallistaTest, TheOwnersDropFlagAlternatesOnlyWhileItStandsInsideWithBricks) {
    Level* level = MakeArena(5);
    Balista* balista = OpenBallista(*level);
    struct Case {
        const char* name;
        Vector3 offset;
        int bricks;
        std::vector<bool> flags;
    };
    for (const Case& c : {Case{"inside with bricks", {0.5f, 0, 0}, 2, {true, false, true, false}},
                          Case{"inside without bricks", {0.5f, 0, 0}, 0, {false, false, false}},
                          Case{"outside with bricks", {4.f, 0, 0}, 2, {false, false, false}}}) {
        hero->BackStack.clear();
        // The bricks are put straight into BackStack without Collect, so there are no jumps to
        // wait for and they stay in the level's list for the next case to take again.
        for (int i = 0; i < c.bricks; ++i)
            hero->BackStack.emplace_back(GroundBrick(*level, static_cast<std::size_t>(i)));
        hero->transform()->SetPosition(balista->transform()->position() + c.offset);
        // Each case starts from false; a value left by the case before would shift the expected
        // sequence by one.
        balista->isActorInsideDropArea = false;
        std::vector<bool> flags;
        for (std::size_t i = 0; i < c.flags.size(); ++i) {
            // Update is called directly, without stepping the world, so each recorded flag is the
            // result of exactly one call.
            balista->Update();
            flags.push_back(balista->isActorInsideDropArea);
        }
        EXPECT_EQ(flags, c.flags) << c.name;
    }
    hero->BackStack.clear();
}

// The first rival owns castles of 10 and 50, the second one of 50, and the dead one holds 100. The
// dead rival's is passed over despite its value, and of the two at 50 the first rival's wins.
TEST_F(BallistaTest, TheTargetIsTheRichestCastleOfTheOtherLivingFighters) {
    Level* level = MakeArena(0);
    Balista* balista = OpenBallista(*level);
    Enemy* first = MakeRival(*level, "First", {-20, 0, 20}, 10.f);
    // A second castle for the same rival, richer than its first, so the search has to go through
    // an owner's whole list.
    Castle* firstBest = AddCastle(*first, {-30, 0, 20}, 50.f);
    Enemy* second = MakeRival(*level, "Second", {20, 0, 20}, 50.f);
    Enemy* dead = MakeRival(*level, "Dead", {0, 0, 30}, 100.f);
    dead->isAlive = false;
    world.StepFrame();
    // Equal values: the castle met first keeps the place.
    EXPECT_EQ(balista->ToCastle.Get(), firstBest);
    first->isAlive = false;
    world.StepFrame();
    EXPECT_EQ(balista->ToCastle.Get(), second->Castles[0].Get());
    second->Castles[0]->StackCount = 0.f;
    world.StepFrame();
    EXPECT_EQ(balista->ToCastle.Get(), second->Castles[0].Get()) << "a castle at 0 is a target";
    second->isAlive = false;
    world.StepFrame();
    EXPECT_FALSE(balista->ToCastle);
    first->isAlive = true;
    hero->isAlive = false;
    world.StepFrame();
    EXPECT_FALSE(balista->ToCastle) << "a dead owner aims at nothing";
    // Brings the hero back to life so that the fixture is torn down with its usual state.
    hero->isAlive = true;
}

// Of 21 bricks 11 are left as ammunition. Each hit takes 2 from the rival castle, so 60 becomes 58
// after the first and 38 after the eleventh.
TEST_F(BallistaTest, ShotsTakeTwoFromTheTargetAndTheLastShowsTheEmptyPopUp) {
    Level* level = MakeArena(25);
    Balista* balista = BuiltBallista(*level, 21);
    ASSERT_TRUE(world.RunUntil([&] { return hero->BackStack.empty(); }, 300));
    ASSERT_EQ(balista->StackCount, 11);
    Enemy* rival = MakeRival(*level, "Rival", {-10, 0, 10}, 60.f);
    Castle* target = rival->Castles[0].Get();
    // A castle ignores damage while its level changes, and a count of 60 has just raised this one
    // to level two. A hit landing too early would spoil the sums below.
    world.StepSeconds(1.2f);  // the rival castle's level change settles

    ASSERT_TRUE(world.RunUntil([&] { return LogCount("Balista hit => RivalCastle") == 1; }, 400));
    EXPECT_FLOAT_EQ(target->StackCount, 58.f);
    EXPECT_EQ(balista->StackCount, 10);
    const Vector3 toTarget = (target->transform()->position() - balista->transform()->position());
    // A dot product above 0.95 means that the ballista faces within about 18 degrees of the
    // target.
    EXPECT_GT(Vector3::Dot(balista->transform()->forward(), toTarget.normalized()), 0.95f);

    ASSERT_TRUE(world.RunUntil([&] { return balista->StackCount == 0; }, 60 * 30));
    // The count reaches 0 when the last brick is fired, not when it lands, so its flight has to
    // end before the hits are added up.
    world.StepSeconds(1.2f);
    EXPECT_EQ(LogCount("Balista hit => RivalCastle"), 11);
    EXPECT_FLOAT_EQ(target->StackCount, 60.f - 22.f);
    ASSERT_TRUE(balista->EmptyPopUp);
    EXPECT_TRUE(balista->EmptyPopUp->activeSelf());
    EXPECT_LT(Vector3::Distance(balista->EmptyPopUp->transform()->position(),
                                balista->transform()->position() + Vector3{0, 3, 0}),
              1e-3f);
    // With the stack empty the shooting must have ended by itself, and the number of fires must
    // still be 11.
    world.StepSeconds(3.f);
    EXPECT_FALSE(balista->isShooting);
    EXPECT_EQ(LogCount("Balista fire => "), 11);
}

// The castle stays where it was; only its owner is dead on landing, and that alone must cancel the
// hit.
TEST_F(BallistaTest, AShotWhoseTargetsOwnerDiesInFlightGoesBackToThePool) {
    ShootAndMiss([](Enemy& rival, Castle&) { rival.isAlive = false; });
}

// The owner stays alive, but the castle is far from the landing point by the time the brick comes
// down there.
TEST_F(BallistaTest, AShotLandingWhereTheCastleNoLongerStandsGoesBackToThePool) {
    ShootAndMiss([](Enemy&, Castle& castle) { castle.transform()->SetPosition({60, 0, 60}); });
}

TEST_F(BallistaTest, ABrickStillSettlingOnTheStackFliesStraightAtTheTarget) {
    Level* level = MakeArena(25);
    Balista* balista = BuiltBallista(*level, 21);
    Enemy* rival = MakeRival(*level, "Rival", {-10, 0, 10}, 60.f);
    Castle* target = rival->Castles[0].Get();
    // The 21st brick has just been poured: its jump onto the stack still runs.
    ASSERT_TRUE(world.RunUntil([&] { return hero->BackStack.empty(); }, 300));
    Ref<Block> settling = balista->Stack.back();
    // Fired by hand in the middle of the jump. The brick must leave the carrier at once, as its
    // null parent shows; a jump that went on would pull it off its path to the target.
    balista->Fire();
    EXPECT_EQ(settling->transform()->parent(), nullptr);
    world.StepSeconds(1.1f);
    EXPECT_EQ(LogCount("Balista hit => RivalCastle"), 1);
    EXPECT_FLOAT_EQ(target->StackCount, 58.f);
    EXPECT_FALSE(settling->gameObject()->activeSelf());
}

TEST_F(BallistaTest, TheHerosFirstBallistaInTheTutorialWearsAPointerUntilBuilt) {
    UseCohort(AB::Tutorial);
    Level* level = MakeArena(25);
    // A stored 1 means that the first ballista has been seen and gives no pointer; 0 gives one.
    // Each pass opens a new ballista in the same level.
    for (const int seen : {1, 0}) {
        SCOPED_TRACE(seen);
        engine::PlayerPrefs::SetInt("FirstBalista", seen);
        Balista* balista = OpenBallista(*level);
        // Switching it on and initialising it by hand gives both passes the same start. In the
        // second the castle already stands at level four, so the test does not depend on
        // calculate() opening the ballista again.
        balista->gameObject()->SetActive(true);
        balista->Initialize();
        if (seen == 1) {
            EXPECT_FALSE(balista->indicator);
            continue;
        }
        ASSERT_TRUE(balista->indicator);
        EXPECT_EQ(balista->indicator->transform()->parent(), balista->transform());
        EXPECT_LT(Vector3::Distance(balista->indicator->transform()->position(),
                                    balista->transform()->position() + Vector3{0, 2.2f, 0}),
                  1e-3f);
        balista->Activate();
        EXPECT_FALSE(balista->indicator->activeSelf());
    }
}

}  // namespace
}  // namespace game::testing
