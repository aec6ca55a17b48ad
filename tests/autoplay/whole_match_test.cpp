// Whole matches played by the match driver: in process, to the end and out of the scene; and by
// the real program, across seeds.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arena/match/game_manager.h"
#include "arena/pickups/block.h"
#include "autoplay/auto_player.h"
#include "common/ab.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "tests/support/test_world.h"

namespace autoplay {
namespace {

using engine::GameObject;

class WholeMatchTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        world.frameTime = 1.f / 120.f;
        scenes::RegisterScenes(world.engine().Scenes());
        scenes::LevelBuilder::RegisterAll(scenes::LevelBuilder::AssetsDir());
        game::Kestrane::settings.cohort =
            std::string(game::kABNames[static_cast<int>(game::AB::ShootingBricks)]);
        game::Kestrane::settings.abTests = game::Kestrane::settings.cohort.value_or("");
        GameObject* cohort = GameObject::Create("M_AB");
        engine::DontDestroyOnLoad(cohort);
        cohort->AddComponent<game::M_AB>()->CurrentAB = static_cast<int>(game::AB::ShootingBricks);
    }
    void TearDown() override {
        game::Kestrane::settings.cohort.reset();
        game::Kestrane::settings.abTests.clear();
    }
};

TEST_F(WholeMatchTest, ADrivenMatchEndsAndLeavesNothingRunningBehindItsScene) {
    world.engine().Scenes().LoadScene("MetaScene");
    world.StepFrames(10);
    const std::size_t menuRoutines = world.engine().Routines().Count();

    AutoPlayer::Create(false);
    world.engine().Scenes().LoadScene("Game");
    // Two match clocks' worth of frames: a driven match never hangs.
    const bool ended = world.RunUntil(
        [] {
            const game::GameManager* manager = game::GameManager::Singleton();
            return manager != nullptr && manager->GameEnd;
        },
        2 * 120 * 130);
    ASSERT_TRUE(ended);
    const std::string result(game::GameManager::Singleton()->Result());
    EXPECT_TRUE(result == "Win" || result == "Lose" || result == "TimeUp") << result;
    world.StepFrames(120);

    world.engine().Scenes().LoadScene("MetaScene");
    world.StepFrames(10);
    for (const game::Block* block : engine::FindObjectsOfType<game::Block>())
        ADD_FAILURE() << "a brick is still active: " << block->gameObject()->name;
    // The driver's own object lives on; nothing of the match does.
    EXPECT_LE(world.engine().Routines().Count(), menuRoutines + 1);
}

/// Runs the real program headless with the driver and returns each seed's digest line.
std::vector<std::string> PlaySeeds(const std::filesystem::path& folder, int first, int last) {
    std::vector<std::unique_ptr<FILE, int (*)(FILE*)>> runs;
    for (int seed = first; seed <= last; ++seed) {
        const auto data =
            folder / ("data" + std::to_string(seed) + "-" + std::to_string(runs.size()));
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" STACKFORT_BINARY
                                    "' --headless --autoplay --cohort ShootingBricks --seed " +
                                    std::to_string(seed) + " --data-dir '" + data.string() +
                                    "' 2>/dev/null";
        runs.emplace_back(popen(command.c_str(), "r"), pclose);
    }
    std::vector<std::string> ends;
    for (auto& run : runs) {
        std::string line;
        std::array<char, 4096> buffer{};
        while (run && fgets(buffer.data(), buffer.size(), run.get()) != nullptr) {
            const std::string text = buffer.data();
            if (line.empty() && text.find("Arena digest => ") != std::string::npos) line = text;
        }
        ends.push_back(line);
    }
    return ends;
}

class DrivenProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / "stackfort-driven";
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(DrivenProgramTest, TheDriverWinsHalfTheFirstLevelsAndASeedReplaysItsMatch) {
    std::vector<std::string> ends;
    for (int first = 1; first <= 10; first += 5)
        for (std::string& end : PlaySeeds(folder_, first, first + 4)) ends.push_back(end);
    int wins = 0;
    for (const std::string& end : ends) {
        EXPECT_EQ(end.find("result=Running"), std::string::npos) << end;
        EXPECT_NE(end.find("result="), std::string::npos) << "no match end: " << end;
        if (end.find("result=Win ") != std::string::npos) ++wins;
    }
    EXPECT_GE(wins, 5);
    // Result, match time and castle levels, all in the digest line.
    EXPECT_EQ(PlaySeeds(folder_, 3, 3).at(0), ends.at(2));
}

}  // namespace
}  // namespace autoplay
