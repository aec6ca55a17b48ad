/*
 * Follows the end of a game through SaveProgress and looks at its three effects: the analytics
 * report in the log, the player's level and the save file. A win reports and saves, then either
 * raises the level or, for an unfinished tutorial, sets a stored mark. A loss stops at the report.
 */
#include "shell/game_data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/io/json.h"
#include "engine/io/player_prefs.h"
#include "shell/m_ab.h"
#include "shell/m_events.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class GameDataManagerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        GameObject::Create("M_AB")->AddComponent<M_AB>();
        GameObject::Create("M_Events")->AddComponent<M_Events>();
        user = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        data = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        // The braces are a literal part of the file name. Removing an old file makes Saved() speak
        // for the current test alone.
        std::filesystem::remove(world.dataDir() / "PlayerProgress_{0}.dat");
    }
    static void UseTutorialCohort() {
        M_AB::Singleton()->CurrentAB = static_cast<int>(AB::Tutorial);
    }
    bool Saved() const {
        return std::filesystem::exists(world.dataDir() / "PlayerProgress_{0}.dat");
    }
    /// The one finished-game report: (won, level text).
    std::pair<bool, std::string> Report() const {
        std::vector<Json> finished;
        const std::string prefix = "Kestrane Analytics => ";
        // Reports are found by their log prefix, and the rest of such a line is parsed as JSON.
        // Other events share the prefix, so they are filtered by name.
        for (const auto& line : world.log().Lines())
            if (line.text.rfind(prefix, 0) == 0) {
                Json json = Json::parse(line.text.substr(prefix.size()));
                if (json["event"] == "game_finished") finished.push_back(json);
            }
        EXPECT_EQ(finished.size(), 1u);
        // EXPECT_EQ does not stop the function, and ASSERT macros cannot be used in one that
        // returns a value, so this return keeps finished[0] from reading an empty list.
        if (finished.empty()) return {};
        EXPECT_FLOAT_EQ(finished[0]["score"].get<float>(), 1.f);
        return {finished[0]["levelComplete"], finished[0]["levelNumber"]};
    }
    UserDataManager* user = nullptr;
    GameDataManager* data = nullptr;
};

TEST_F(GameDataManagerTest, WinAdvancesTheLevelAndSaves) {
    user->UserData.Progress.Level = 5;
    data->SaveProgress(true);
    // The report names the level that was played, 5, although the stored level has moved on to 6.
    EXPECT_EQ(Report(), std::make_pair(true, std::string("5")));
    EXPECT_EQ(user->UserData.Progress.Level, 6);
    EXPECT_TRUE(Saved());
}

// In the tutorial cohort with no stored mark, the report carries the word "Tutorial" in place of a
// number and the level stays at 1.
TEST_F(GameDataManagerTest, TutorialWinMarksTheTutorialAndKeepsTheLevel) {
    UseTutorialCohort();
    data->SaveProgress(true);
    EXPECT_EQ(Report(), std::make_pair(true, std::string("Tutorial")));
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), 1);
    EXPECT_EQ(user->UserData.Progress.Level, 1);
    EXPECT_TRUE(Saved());
}

TEST_F(GameDataManagerTest, WinAfterTheTutorialAdvancesNormally) {
    UseTutorialCohort();
    // With the mark already stored, the cohort no longer matters: level 1 is reported and the
    // player moves to 2.
    PlayerPrefs::SetInt("Tutorial", 1);
    data->SaveProgress(true);
    EXPECT_EQ(Report(), std::make_pair(true, std::string("1")));
    EXPECT_EQ(user->UserData.Progress.Level, 2);
}

TEST_F(GameDataManagerTest, LossOnlyReports) {
    user->UserData.Progress.Level = 4;
    data->SaveProgress(false);
    EXPECT_EQ(Report(), std::make_pair(false, std::string("4")));
    EXPECT_EQ(user->UserData.Progress.Level, 4);
    EXPECT_FALSE(Saved());
}

}  // namespace
}  // namespace game
