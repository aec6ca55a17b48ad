// The power-up spawner: timing and expiry of both variants, the choice of a free point, the
// per-kind caps and the question's conditions, and the attempts of degenerate levels.
#include "arena/pickups/collectable_manager_new.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/time.h"
#include "tests/arena/power_up_fixture.h"

namespace game::testing {
namespace {

using Kind = Collectabletype;

TEST_F(PowerUpTest, ThePlainSpawnerCountsWholeSecondsAndATakenPickUpRestartsIt) {
    // Three points and one kind with a cap of 1 and a life of 60 s. The plain spawner does not
    // apply the cap, which is why two Health pick-ups may be out together at the end.
    CollectableManagerNew* spawner = MakeSpawner(3, {{Kind::Health, 1, 60.f, {}}});
    spawner->SpawnTime = 10.f;
    KickOff();
    world.StepSeconds(9.8f);
    EXPECT_TRUE(Live().empty());
    world.StepSeconds(0.4f);
    ASSERT_EQ(Live().size(), 1u);
    world.StepSeconds(3.3f);  // 13.5 s
    Live().front()->BlowUp(hero);
    world.StepSeconds(10.3f);  // 23.8 s: the countdown restarted at 13.5 s
    EXPECT_TRUE(Live().empty());
    // Ten seconds after the take would be 23.5 s, but the countdown moves in whole seconds, so the
    // spawn falls between 23.8 s and 24.2 s.
    world.StepSeconds(0.4f);
    EXPECT_EQ(Live().size(), 1u);
    // None taken: the next one 10 s after that spawn.
    world.StepSeconds(9.6f);
    EXPECT_EQ(Live().size(), 1u);
    world.StepSeconds(0.4f);
    EXPECT_EQ(Live().size(), 2u);
}

TEST_F(PowerUpTest, AnUncollectedPickUpExpiresAndFreesItsPointInBothVariants) {
    for (const AB cohort : {AB::Control1, AB::Update}) {
        SCOPED_TRACE(static_cast<int>(cohort));
        UseCohort(cohort);
        CollectableManagerNew* spawner = MakeSpawner(2, {{Kind::Shield, 1, 4.f, {}}});
        // The cohort decides which of the two intervals is read, so both get the same value and
        // one timeline fits both variants.
        spawner->SpawnTime = 10.f;
        spawner->SpawnTimeUpdateAB = 10.f;
        KickOff();
        world.StepSeconds(10.2f);
        ASSERT_EQ(Live().size(), 1u);
        // Point 0 counts as the last used at the start, so with two points the first spawn has to
        // land on point 1.
        EXPECT_FALSE(spawner->AvailablityList[1]);
        world.StepSeconds(3.5f);  // 13.7 s: still there
        EXPECT_EQ(Live().size(), 1u);
        world.StepSeconds(0.8f);  // 14.5 s: its life of 4 s has run out
        EXPECT_TRUE(Live().empty());
        EXPECT_TRUE(spawner->AvailablityList[1]);
        // The old spawner has to be gone before the next pass, or its pick-ups would be counted
        // with the new one's.
        Destroy(spawner->gameObject());
        world.StepFrame();
    }
}

TEST_F(PowerUpTest, AFreePointIsNeitherTheLastUsedNorTheLastTaken) {
    struct Case {
        int start;
        std::vector<bool> free;
        int lastSpawn;
        int lastCollected;
        int expected;  // -1: no point
    };
    // The search begins at the drawn index, goes upwards and wraps round. In the second case 2 was
    // the last used and 3 the last taken, so it comes to 0. In the fourth, 1 and 2 are occupied, 3
    // was the last taken and 0 the last used, so nothing is left.
    const Case cases[] = {
        {0, {true, true, true, true}, 0, -1, 1},
        {2, {true, true, true, true}, 2, 3, 0},
        {3, {true, false, true, true}, 0, 2, 3},
        {1, {true, false, false, true}, 0, 3, -1},
        {0, {true}, 0, -1, -1},  // one point never serves: it starts as the last used
    };
    CollectableManagerNew* spawner = MakeSpawner(4, {});
    world.StepFrame();
    for (const Case& c : cases) {
        // Shrinking drops points for good, so the case with a single point has to stay last.
        spawner->SpawningTransform.resize(c.free.size());
        spawner->AvailablityList = c.free;
        spawner->LastSpawnIndex = c.lastSpawn;
        spawner->LastCollectedIndex = c.lastCollected;
        // The scripted value is the index at which GetRandomSpawnPos begins its search.
        world.random().PushInt(c.start);
        // Both start out wrong for a failed search, so the call has to write false and 0 itself
        // instead of leaving them alone.
        bool has = true;
        int index = -1;
        const Vector3 at = spawner->GetRandomSpawnPos(has, index);
        EXPECT_EQ(has, c.expected >= 0) << c.start;
        if (c.expected < 0) {
            EXPECT_EQ(index, 0);
            EXPECT_EQ(at, Vector3::zero);
            continue;
        }
        EXPECT_EQ(index, c.expected);
        // A successful search also changes the spawner: the point is marked as occupied and
        // remembered as the last used.
        EXPECT_FALSE(spawner->AvailablityList[index]);
        EXPECT_EQ(spawner->LastSpawnIndex, index);
        EXPECT_EQ(at, spawner->SpawningTransform[index]->position());
    }
}

TEST_F(PowerUpTest, TwoPointsAlternateWhileEachPickUpIsTakenBeforeTheNext) {
    MakeSpawner(2, {{Kind::Adder, 1, 60.f, {}}})->SpawnTime = 1.f;
    KickOff();
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(world.RunUntil([] { return Live().size() == 1u; }, 600)) << i;
        xs.push_back(Live().front()->transform()->position().x);
        Live().front()->BlowUp(hero);
    }
    // The last used point is barred, so with two points the other is the only choice, whatever
    // index is drawn. Each pick-up has to be taken first, or no free point would remain.
    EXPECT_EQ(xs, (std::vector<float>{3.f, 0.f, 3.f, 0.f}));
}

TEST_F(PowerUpTest, TheUpdateSpawnerKeepsEachKindUnderItsCapAndReusesItAfterATake) {
    UseCohort(AB::Update);
    CollectableManagerNew* spawner =
        MakeSpawner(6, {{Kind::Magnet, 1, 60.f, {}}, {Kind::Snail, 2, 60.f, {}}});
    spawner->SpawnTimeUpdateAB = 1.f;
    KickOff();
    // Eight seconds at one attempt a second are more than the caps of 1 and 2 can use, and six
    // points leave room to spare, so the caps are what stops the spawner.
    world.StepSeconds(8.f);
    std::multiset<Kind> kinds;
    for (Collectable* pickUp : Live()) kinds.insert(pickUp->Ctype);
    EXPECT_EQ(kinds.count(Kind::Magnet), 1u);
    EXPECT_EQ(kinds.count(Kind::Snail), 2u);
    for (Collectable* pickUp : Live())
        if (pickUp->Ctype == Kind::Magnet) pickUp->BlowUp(hero);
    // A take removes the pick-up from its container at once, and that makes room under the cap for
    // the next Magnet.
    EXPECT_TRUE(spawner->containers[0].objects.empty());
    world.StepSeconds(1.5f);
    kinds.clear();
    for (Collectable* pickUp : Live()) kinds.insert(pickUp->Ctype);
    EXPECT_EQ(kinds.count(Kind::Magnet), 1u);
}

TEST_F(PowerUpTest, TheQuestionComesOnlyAfterTwentySecondsWithAnInterstitialReady) {
    UseCohort(AB::Update);
    struct Case {
        float clock;
        bool adReady;
        bool spawned;
    };
    // The first two cases each break one condition, the clock or the ad, and the third meets both.
    for (const Case c :
         {Case{19.f, true, false}, Case{25.f, false, false}, Case{25.f, true, true}}) {
        SCOPED_TRACE(c.clock);
        screens->clock = c.clock;
        sdk.interstitialReady = c.adReady;
        CollectableManagerNew* spawner = MakeSpawner(3, {{Kind::Question, 3, 60.f, {}}});
        spawner->SpawnTimeUpdateAB = 1.f;
        KickOff();
        // Long enough for one attempt but not for two, so one pick-up is the most to expect
        // although the cap is 3.
        world.StepSeconds(1.5f);
        EXPECT_EQ(Live().size(), c.spawned ? 1u : 0u);
        if (!c.spawned) {  // a skipped turn takes no point
            EXPECT_EQ(spawner->AvailablityList, (std::vector<bool>{true, true, true}));
        }
        // With a life of 60 s the pick-up would still be there in the next case and spoil its
        // count.
        for (Collectable* pickUp : Live()) Destroy(pickUp->gameObject());
        Destroy(spawner->gameObject());
        world.StepFrame();
    }
}

TEST_F(PowerUpTest, ANonPositiveIntervalStillWaitsAFramePerAttempt) {
    for (const AB cohort : {AB::Control1, AB::Update}) {
        SCOPED_TRACE(static_cast<int>(cohort));
        UseCohort(cohort);
        // Eight points and a cap of 8 leave room for more than four spawns, so the upper bound
        // below measures attempts per frame and not a lack of space.
        CollectableManagerNew* spawner = MakeSpawner(8, {{Kind::Double, 8, 60.f, {}}});
        spawner->SpawnTime = 0.f;
        spawner->SpawnTimeUpdateAB = -1.f;
        KickOff();  // would never come back with an attempt loop that does not wait
        world.StepFrames(3);
        EXPECT_GE(Live().size(), 1u);
        EXPECT_LE(Live().size(), 4u);
        for (Collectable* pickUp : Live()) Destroy(pickUp->gameObject());
        Destroy(spawner->gameObject());
        world.StepFrame();
    }
}

TEST_F(PowerUpTest, ALevelWithoutPointsOrContainersMakesNoAttempt) {
    for (const AB cohort : {AB::Control1, AB::Update}) {
        UseCohort(cohort);
        CollectableManagerNew* noPoints = MakeSpawner(0, {{Kind::Health, 1, 60.f, {}}});
        CollectableManagerNew* noKinds = MakeSpawner(3, {});
        for (CollectableManagerNew* spawner : {noPoints, noKinds}) {
            spawner->SpawnTime = 1.f;
            spawner->SpawnTimeUpdateAB = 1.f;
        }
        KickOff();
        // A draw from an empty range would take one of the scripted values.
        world.random().PushInt(7);
        world.StepSeconds(5.f);
        EXPECT_TRUE(Live().empty());
        // Getting the 7 back proves that neither spawner drew a number, and it also empties the
        // script for the next cohort.
        EXPECT_EQ(world.random().RangeInt(0, 100), 7);
        Destroy(noPoints->gameObject());
        Destroy(noKinds->gameObject());
        world.StepFrame();
    }
}

}  // namespace
}  // namespace game::testing
