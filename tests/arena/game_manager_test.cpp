/*
 * Checks that a match ends once, by win, loss or time-out, and what the ending leaves behind:
 * analytics, an arena digest line, the saved level and the time scale. The fixture adds the user
 * and game data managers to the arena and steps a frame before the test body runs. A win is a
 * coroutine that plays in slow motion before it is booked, so the tests step time and compare the
 * state before and after.
 */
#include "arena/match/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "shell/game_data_manager.h"
#include "shell/user_data_manager.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class GameManagerTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        // The base goes first, because gameManager must exist before a component can be added to
        // its object.
        ArenaTest::SetUp();
        GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        gameManager->gameObject()->AddComponent<GameDataManager>();
        world.StepFrame();
    }
    // The coroutine runs up to its first wait inside this call, so slow motion can be checked
    // without stepping a frame.
    void StartWin() { gameManager->StartCoroutine(gameManager->WinGame()); }
    int SavedLevel() const { return UserDataManager::Singleton()->UserData.Progress.Level; }
    /// The arena digest lines logged so far.
    std::vector<std::string> DigestLines() const {
        std::vector<std::string> lines;
        // With position 0, rfind can match at the start of the line and nowhere else.
        for (const auto& line : world.log().Lines())
            if (line.text.rfind("Arena digest => ", 0) == 0) lines.push_back(line.text);
        return lines;
    }
};

TEST_F(GameManagerTest, SceneStartSetsSpeedStepAndSession) {
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    // 0.022 / 1.1 = 0.02, so physics still steps once per 0.02 s of unscaled time.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.022f);
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentNewSession"), 1);
    gameManager->OnGameStart.Invoke();
    EXPECT_TRUE(gameManager->isStarted);
}

TEST_F(GameManagerTest, LoadGameClearsTheKickOffAndIsSafeWithoutATransition) {
    int kicks = 0;
    gameManager->OnGameStart.Add([&] { ++kicks; });
    gameManager->LoadGame(false, "FS_Restart");
    // Raised after the load: the counter would move if LoadGame had kept the listener.
    gameManager->OnGameStart.Invoke();
    EXPECT_EQ(kicks, 0);
}

TEST_F(GameManagerTest, OnlyTheFirstEndActs) {
    gameManager->LooseGame();
    gameManager->TimeIsUp();
    StartWin();
    // Five seconds outlast the win's 4 s of slow motion, so a win that got through would have been
    // booked by now.
    world.StepSeconds(5.f);
    ASSERT_EQ(Analytics("game_finished").size(), 1u);
    EXPECT_EQ(Analytics("game_finished")[0]["levelComplete"], false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    EXPECT_EQ(SavedLevel(), 1);
    ASSERT_EQ(DigestLines().size(), 1u);
    EXPECT_NE(DigestLines()[0].find("result=Lose time="), std::string::npos);
    EXPECT_EQ(gameManager->Result(), "Lose");
}

TEST_F(GameManagerTest, TimeUpBlocksTheWin) {
    gameManager->TimeIsUp();
    EXPECT_TRUE(gameManager->GameEnd);
    StartWin();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    world.StepSeconds(5.f);
    // A time-out writes its digest line but sends no game_finished event, unlike a loss.
    EXPECT_TRUE(Analytics("game_finished").empty());
    ASSERT_EQ(DigestLines().size(), 1u);
    EXPECT_NE(DigestLines()[0].find("result=TimeUp"), std::string::npos);
}

TEST_F(GameManagerTest, LossDuringTheWinsSlowMotionChangesNothing) {
    StartWin();
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::kWinSlowMotion);
    // GameEnd is still false while the win plays, yet the loss and the time-out below are turned
    // away. The win therefore claims the ending at its start, and code that reads GameEnd alone
    // can't tell that a result is already fixed.
    EXPECT_FALSE(gameManager->GameEnd);
    world.StepSeconds(2.f);
    gameManager->LooseGame();
    gameManager->TimeIsUp();
    EXPECT_FALSE(gameManager->GameEnd);
    EXPECT_TRUE(DigestLines().empty());
    world.StepSeconds(2.2f);  // the 1 s of game time lasts 4 s at 0.25
    EXPECT_TRUE(gameManager->GameEnd);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    ASSERT_EQ(Analytics("game_finished").size(), 1u);
    EXPECT_EQ(Analytics("game_finished")[0]["levelComplete"], true);
    EXPECT_EQ(SavedLevel(), 2);
    ASSERT_EQ(DigestLines().size(), 1u);
    EXPECT_NE(DigestLines()[0].find("result=Win"), std::string::npos);
}

}  // namespace
}  // namespace game
