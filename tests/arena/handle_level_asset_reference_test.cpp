/*
 * Checks how a saved level number becomes the catalogue keys of a level and its zone, and how the
 * loader then brings them into the scene. The mapping tests ask the loader for keys directly; the
 * loading tests register small named prefabs, call `Initialize` and step frames until the objects
 * appear. The cohort, the "Tutorial" preference and the live user record all steer the result, so
 * each test sets those it needs before asking.
 */
#include "arena/match/handle_level_asset_reference.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "arena/match/zoning_controller.h"
#include "engine/assets/catalogue.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "shell/user_data_manager.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class HandleLevelAssetReferenceTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        loader = GameObject::Create("Loader")->AddComponent<HandleLevelAssetReference>();
    }
    HandleLevelAssetReference* loader = nullptr;
};

// Zones change every six saved levels and start over after eleven: 13 gives (13 - 1) / 6 = 2, so
// index 2 and zone 3, while 67 gives 66 / 6 = 11 and wraps to index 0. Level keys loop over 4 to 6
// from saved 7 on. Numbers below 1 count as 1.
TEST_F(HandleLevelAssetReferenceTest, SavedLevelsMapToLevelAndZoneKeys) {
    struct Case {
        int saved;
        std::string level;
        int zone;
        int zoneIndex;
    };
    const std::vector<Case> cases = {
        {1, "NLVL1", 1, 0},  {2, "NLVL2", 1, 0},    {3, "NLVL3", 1, 0},    {4, "NLVL4", 1, 0},
        {5, "NLVL5", 1, 0},  {6, "NLVL6", 1, 0},    {7, "NLVL4", 2, 1},    {8, "NLVL5", 2, 1},
        {9, "NLVL6", 2, 1},  {10, "NLVL4", 2, 1},   {11, "NLVL5", 2, 1},   {12, "NLVL6", 2, 1},
        {13, "NLVL4", 3, 2}, {61, "NLVL4", 11, 10}, {66, "NLVL6", 11, 10}, {67, "NLVL4", 1, 0},
        {0, "NLVL1", 1, 0},  {-7, "NLVL1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        EXPECT_EQ(loader->LevelKey(c.saved), c.level);
        EXPECT_EQ(ZoningController::ZoneNumber(c.saved), c.zone);
        EXPECT_EQ(ZoningController::ZoneIndex(c.saved), c.zoneIndex);
    }
}

TEST_F(HandleLevelAssetReferenceTest, LevelOrderIsUsedOnlyWhenLongEnoughToLoop) {
    UseCohort(AB::Update);
    // The saved level indexes the list directly, so entry 0 is a filler that no level uses.
    loader->LevelOrder = {0, 10, 20, 30, 40, 50, 60, 70};
    for (int saved = 1; saved <= 7; ++saved)
        EXPECT_EQ(loader->LevelKey(saved), "NLVL" + std::to_string(saved * 10));
    // Seven levels with the first three left out of the loop repeat entries 4 to 7. Saved 8 starts
    // over at entry 4, and so does 12, one full round of four later.
    EXPECT_EQ(loader->LevelKey(8), "NLVL40");
    EXPECT_EQ(loader->LevelKey(12), "NLVL40");

    loader->LevelOrder = {0, 10, 20, 30, 40};  // ignoreLoopLevels 3 needs 5 entries: loops
    EXPECT_EQ(loader->LevelKey(5), "NLVL40");
    // Three usable levels less the three left out leave nothing to repeat, so the list is ignored
    // even for saved 2, which it could have answered with 20.
    loader->LevelOrder = {0, 10, 20, 30};  // too short: plain numbering
    EXPECT_EQ(loader->LevelKey(2), "NLVL2");
    EXPECT_EQ(loader->LevelKey(8), "NLVL5");
}

TEST_F(HandleLevelAssetReferenceTest, MappingSurvivesBrokenLoopSettings) {
    EXPECT_EQ(HandleLevelAssetReference::MapLevel(9, 3, 3), 3);
    EXPECT_EQ(HandleLevelAssetReference::MapLevel(4, 0, 3), 1);
}

TEST_F(HandleLevelAssetReferenceTest, TutorialKeyUntilTheTutorialIsWon) {
    UseCohort(AB::ZoningTutStackFall);
    EXPECT_EQ(loader->LevelKey(1), "NTUT");
    // The same loader is asked again for the same level, so the preference has to be read on each
    // call and not remembered from the first.
    PlayerPrefs::SetInt("Tutorial", 1);
    EXPECT_EQ(loader->LevelKey(1), "NLVL1");
}

TEST_F(HandleLevelAssetReferenceTest, LoadLiftsTheCoversBeforeRaisingSpawnOnceWithZone) {
    // The level is set after the component is made, since making it loads or creates the record.
    // Saved 8 needs NLVL5 and, with 7 / 6 = 1, zone 2, which is why exactly those two prefabs are
    // registered.
    GameObject::Create("UserDataManager")
        ->AddComponent<UserDataManager>()
        ->UserData.Progress.Level = 8;
    Catalogue::RegisterPrefab(
        "NLVL5", {"NLVL5", [](Transform* parent) { return GameObject::Create("NLVL5", parent); }});
    Catalogue::RegisterPrefab(
        "ENV2", {"ENV2", [](Transform* parent) { return GameObject::Create("ENV2", parent); }});
    GameObject* water = GameObject::Create("Water");
    loader->WaterObj = water;
    std::vector<std::string> spawned;
    loader->onLevelSpawn.Add([&](GameObject* level) {
        // Checked inside the handler: the log line must already be there when the event is raised,
        // which a check after the loop could not tell.
        EXPECT_TRUE(world.log().Contains("Level in place: loading covers lift"));
        spawned.push_back(level->name);
    });
    loader->Initialize();
    ASSERT_TRUE(world.RunUntil([&] { return GameObject::Find("ENV2") != nullptr; }, 20));
    // The extra frames give a second spawn time to show up in `spawned`.
    world.StepFrames(5);
    EXPECT_EQ(spawned, std::vector<std::string>{"NLVL5"});
    EXPECT_FALSE(water->activeSelf());
    // Analytics reports the saved number 8, not the 5 of the level that is played.
    EXPECT_EQ(Analytics("game_started").at(0)["levelNumber"], "8");
}

TEST_F(HandleLevelAssetReferenceTest, TutorialLoadsNoZoneAndKeepsTheWater) {
    UseCohort(AB::Tutorial);
    Catalogue::RegisterPrefab(
        "NTUT", {"NTUT", [](Transform* parent) { return GameObject::Create("NTUT", parent); }});
    GameObject* water = GameObject::Create("Water");
    loader->WaterObj = water;
    loader->Initialize();
    ASSERT_TRUE(world.RunUntil([] { return GameObject::Find("NTUT") != nullptr; }, 20));
    world.StepFrames(3);
    // The loader hides the water when a zone takes its place, as in the test above. The tutorial
    // has no zone, so the water must stay.
    EXPECT_TRUE(water->activeSelf());
    EXPECT_EQ(GameObject::Find("ENV1"), nullptr);
}

// A level whose file is missing or damaged never made it into the catalogue: the player plays on
// with its replacement in the rotation, else the first level there is, and keeps the saved level.
struct MissingLevelCase {
    int saved;
    std::vector<std::string> registered;
    std::string played;
};

class MissingLevelTest : public HandleLevelAssetReferenceTest,
                         public ::testing::WithParamInterface<MissingLevelCase> {};

TEST_P(MissingLevelTest, IsReplacedAndTheSavedLevelKept) {
    const MissingLevelCase& c = GetParam();
    auto* data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    data->UserData.Progress.Level = c.saved;
    for (const std::string& key : c.registered)
        Catalogue::RegisterPrefab(
            key, {key, [key](Transform* parent) { return GameObject::Create(key, parent); }});
    std::vector<std::string> spawned;
    loader->onLevelSpawn.Add([&](GameObject* level) { spawned.push_back(level->name); });
    loader->Initialize();
    ASSERT_TRUE(world.RunUntil([&] { return !spawned.empty(); }, 20));
    EXPECT_EQ(spawned, std::vector<std::string>{c.played});
    // The error names the level that was asked for, not its replacement. As the saved number is
    // untouched, a later start asks for the same level again.
    EXPECT_TRUE(world.log().ContainsError("Level " + loader->LevelKey(c.saved)));
    EXPECT_EQ(data->UserData.Progress.Level, c.saved);
}

// Saved 6 lacks NLVL6 and moves on to what saved 7 would play, NLVL4, though NLVL1 is present.
// Saved 5 finds none of NLVL5, NLVL6 and NLVL4, so it falls back to NLVL1. The largest int has no
// next number: adding 1 would overflow, and the search must still end at the only level there is.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingLevelTest,
    ::testing::Values(MissingLevelCase{6, {"NLVL1", "NLVL4", "NLVL5"}, "NLVL4"},  // as saved 7
                      MissingLevelCase{2, {"NLVL3", "NLVL1"}, "NLVL3"},
                      MissingLevelCase{5, {"NLVL1", "NLVL2"}, "NLVL1"},  // the first there is
                      MissingLevelCase{std::numeric_limits<int>::max(), {"NLVL2"}, "NLVL2"}));

}  // namespace
}  // namespace game
