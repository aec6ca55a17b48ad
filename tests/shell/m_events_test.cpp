/*
 * Checks the game's event component: lookup by object name, the first cohort and first tournament
 * battle kept in preferences, and the forwarding of game start and finish to the analytics
 * storage. Storing the first cohort takes several frames, so that test steps the world between its
 * checks.
 */
#include "shell/m_events.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/io/player_prefs.h"
#include "shell/analytics_storage_helper.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class MEventsTest : public engine::testing::WorldTest {
protected:
    MEventsTest() {
        // The storage cache is static, so values read by an earlier test are dropped before the
        // component exists.
        AnalyticsStorageHelper::ResetCache();
        events = GameObject::Create("M_Events")->AddComponent<M_Events>();
    }

    M_Events* events = nullptr;
};

TEST_F(MEventsTest, IsFoundByItsObjectName) {
    EXPECT_EQ(M_Events::I(), events);
    Destroy(events->gameObject());
    // Destruction takes effect with the frame, so the lookup is tested after one step.
    world.StepFrame();
    EXPECT_EQ(M_Events::I(), nullptr);
}

TEST_F(MEventsTest, FirstABExistsAfterThreeFramesAndAStoredOneStays) {
    events->CurrentAB("Control1");
    world.StepFrames(2);
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstAB"));
    world.StepFrame();
    ASSERT_TRUE(PlayerPrefs::HasKey("FirstAB"));
    // Control1 is stored as 0, and the default of -1 tells that apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAB", -1), 0);

    PlayerPrefs::SetInt("FirstAB", 1);
    // The same call would store 0 again; the value 1 surviving three frames shows that an existing
    // entry is not overwritten.
    events->CurrentAB("Control1");
    world.StepFrames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAB"), 1);
}

TEST_F(MEventsTest, TheFirstTournamentBattleIsMarkedOnce) {
    events->TournamentFirstBattle();
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentFirstBattle"), 1);
    events->TournamentFirstBattle();
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentFirstBattle"), 1);
}

TEST_F(MEventsTest, GameHooksFeedTheKit) {
    events->OnGameStarted("5");
    events->OnGameFinished(true, 1.f, "5");
    EXPECT_EQ(AnalyticsStorageHelper::GetGameCount(), 1);
    EXPECT_EQ(AnalyticsStorageHelper::GetLevel(), "5");
}

}  // namespace
}  // namespace game
