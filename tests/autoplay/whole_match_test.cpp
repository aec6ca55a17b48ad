// Whole matches played by the match driver: in process, to the end and out of the scene; and by
// the real program, across seeds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "autoplay/auto_player.h"
#include "common/ab.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/io/save_file_codec.h"
#include "scenes/camera_rig.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "shell/prefs_manager.h"
#include "shell/user.h"
#include "tests/support/test_world.h"

namespace autoplay {
namespace {

using engine::GameObject;
using engine::Vector3;

class WholeMatchTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        world.frameTime = 1.f / 120.f;
        scenes::RegisterScenes(world.engine().Scenes());
        scenes::LevelBuilder::RegisterAll(scenes::LevelBuilder::AssetsDir());
        GameObject* cohort = GameObject::Create("M_AB");
        engine::DontDestroyOnLoad(cohort);
        cohort->AddComponent<game::M_AB>();
        UseCohort(game::AB::ShootingBricks);
    }
    void TearDown() override {
        game::Kestrane::settings.cohort.reset();
        game::Kestrane::settings.abTests.clear();
    }
    /// Puts the run in `cohort`: the kit's settings and the live cohort object.
    static void UseCohort(game::AB cohort) {
        game::Kestrane::settings.cohort = std::string(game::kABNames[static_cast<int>(cohort)]);
        game::Kestrane::settings.abTests = game::Kestrane::settings.cohort.value_or("");
        game::M_AB::Singleton()->CurrentAB = static_cast<int>(cohort);
    }
    /// A driven match in `cohort`, from loading the scene up to its kick-off; false if the
    /// kick-off has not come within `kickOffLimit` frames.
    bool StartDrivenMatch(game::AB cohort, int kickOffLimit) {
        UseCohort(cohort);
        AutoPlayer::Create(1);
        world.engine().Scenes().LoadScene("Game");
        return world.RunUntil(
            [] {
                const game::GameManager* manager = game::GameManager::Singleton();
                return manager != nullptr && manager->isStarted;
            },
            kickOffLimit);
    }
};

TEST_F(WholeMatchTest, ADrivenMatchEndsAndLeavesNothingRunningBehindItsScene) {
    world.engine().Scenes().LoadScene("MetaScene");
    world.StepFrames(10);
    // The baseline for the leak check at the end: what the menu runs by itself, counted before the
    // driver exists.
    const std::size_t menuRoutines = world.engine().Routines().Count();

    AutoPlayer::Create(1);
    world.engine().Scenes().LoadScene("Game");
    // Two match clocks' worth of frames: a driven match never hangs.
    const bool ended = world.RunUntil(
        [] {
            const game::GameManager* manager = game::GameManager::Singleton();
            return manager != nullptr && manager->GameEnd;
        },
        2 * 120 * 130);
    // The limit is 31200 frames, or 260 s. Without an ended match the checks below would judge one
    // still running, so the test stops here.
    ASSERT_TRUE(ended);
    // Whenever the hero's castle rose, the camera widened with it.
    float widest = 0.f;
    bool heroCastleRose = false;
    // The prefix is 19 characters long, so substr(19) starts at the number: "Camera distance =>
    // 12.5" gives 12.5.
    for (const auto& line : world.log().Lines()) {
        if (line.text.rfind("Camera distance => ", 0) == 0)
            widest = std::max(widest, std::stof(line.text.substr(19)));
        heroCastleRose |= line.text.rfind("Castle level up => PlayerCastle", 0) == 0;
    }
    // A match may end before the hero's castle grows, and then there is no widening to check.
    if (heroCastleRose) {
        EXPECT_GT(widest, scenes::CameraRig::kDistances[0]);
    }
    const std::string result(game::GameManager::Singleton()->Result());
    EXPECT_TRUE(result == "Win" || result == "Lose" || result == "TimeUp") << result;
    // One more second, so that what the match's end sets going is under way when the scene is
    // left.
    world.StepFrames(120);

    world.engine().Scenes().LoadScene("MetaScene");
    world.StepFrames(10);
    for (const game::Block* block : engine::FindObjectsOfType<game::Block>())
        ADD_FAILURE() << "a brick is still active: " << block->gameObject()->name;
    // The driver's own object lives on; nothing of the match does.
    EXPECT_LE(world.engine().Routines().Count(), menuRoutines + 1);
}

// Counts the log lines that begin with the prefix; the same words further into a line do not
// count. Each call walks the whole log.
int Logged(const engine::testing::TestWorld& world, const std::string& prefix) {
    int count = 0;
    for (const auto& line : world.log().Lines())
        if (line.text.rfind(prefix, 0) == 0) ++count;
    return count;
}

/// Puts a rival carrying enough bricks to build its ballista inside the ballista's drop area: its
/// walk there is left to chance (bricks on the way turn it aside), the build, the shots and the
/// hits are what is checked.
void SendRivalsToTheirBallistas(const game::Level& level) {
    for (const auto& enemy : level.Enemies) {
        if (!enemy || !enemy->isAlive || !enemy->agent) continue;
        game::Balista* balista = enemy->Castles.at(0)->Balista.Get();
        if (balista == nullptr || balista->isActiveted || !balista->DropCollider) continue;
        const auto missing =
            static_cast<std::size_t>(game::Balista::kFullCount - balista->StackCount);
        const Vector3 drop = balista->DropCollider->transform()->position();
        if (enemy->BackStack.size() >= missing &&
            Vector3::Distance(enemy->transform()->position(), drop) > 1.f)
            enemy->agent->Warp(drop);
    }
}

// Without thrown bricks the castles grow: with the rivals' castles raised to level four at the
// kick-off, the rivals build their ballistas and shoot, and the castles' archers hit the fighters
// coming near.
TEST_F(WholeMatchTest, InADrivenMatchBallistasFireAndArchersHit) {
    ASSERT_TRUE(StartDrivenMatch(game::AB::Control1, 120 * 60));
    game::Level* level = game::Level::Singleton();
    ASSERT_NE(level, nullptr);
    for (const auto& enemy : level->Enemies) {
        game::Castle* home = enemy->Castles.at(0).Get();
        home->StackCount = 125.f;
        home->calculate(false);
        home->EnableCastle(false);
    }
    world.RunUntil(
        [&] {
            const game::GameManager* manager = game::GameManager::Singleton();
            if (manager != nullptr && !manager->GameEnd) SendRivalsToTheirBallistas(*level);
            return manager == nullptr || manager->GameEnd ||
                   (Logged(world, "Balista hit => ") > 0 && Logged(world, "Arrow hit => ") > 0);
        },
        120 * 130);
    EXPECT_GT(Logged(world, "Balista built => "), 0);
    EXPECT_GT(Logged(world, "Balista fire => "), 0);
    EXPECT_GT(Logged(world, "Balista hit => "), 0);
    EXPECT_GT(Logged(world, "Arrow hit => "), 0);
}

// A hero that stops moving while the stick is held (against a wall, an obstacle, a ballista)
// is walked round it: the stick turns aside instead of pushing on into it for the rest of the
// match.
TEST_F(WholeMatchTest, AHeroHeldInPlaceIsSteeredAside) {
    // Where fighters do not throw, the finger stays on the stick.
    ASSERT_TRUE(StartDrivenMatch(game::AB::Control1, 120 * 30));
    game::Hero* hero = game::Hero::Singleton();
    const game::JoystickController* stick = game::JoystickController::singleton.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(stick, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return stick->MoveDirection.magnitude() > 0.1f; }, 120 * 10));
    const engine::Vector3 pinned = hero->transform()->position();
    const auto pin = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            hero->transform()->SetPosition(pinned);
            world.StepFrames(1);
        }
    };
    pin(10);
    const engine::Vector3 pushed = stick->MoveDirection;
    ASSERT_GT(pushed.magnitude(), 0.1f);
    float widest = 0.f;
    for (int i = 0; i < 120 * 2; ++i) {
        pin(1);
        if (stick->MoveDirection.magnitude() > 0.1f)
            widest = std::max(widest, engine::Vector3::Angle(pushed, stick->MoveDirection));
    }
    EXPECT_GT(widest, 60.f);
}

/// What one driven run of the real program logged.
struct DrivenRun {
    std::string end;  ///< the first digest line: result, match time and castle levels
    bool castleAtFour = false;
    bool ballistaBuilt = false;
};

/// Runs the real program headless with the driver in `cohort`, one match per seed from `first`
/// to `last`, side by side; with `level` above 1 each run starts from a record at that level.
std::vector<DrivenRun> PlaySeeds(const std::filesystem::path& folder, int first, int last,
                                 const std::string& cohort = "ShootingBricks", int level = 1) {
    std::vector<std::unique_ptr<FILE, int (*)(FILE*)>> runs;
    for (int seed = first; seed <= last; ++seed) {
        const auto data = folder / (cohort + std::to_string(level) + "-" + std::to_string(seed) +
                                    "-" + std::to_string(runs.size()));
        if (level > 1) {
            std::filesystem::create_directories(data);
            game::User user;
            user.Progress.Level = level;
            std::ofstream(data / game::PrefsManager::FileName, std::ios::binary)
                << engine::SaveFileCodec::Encode(game::ToJson(user));
            // A player who has played before: the save file is read, not started afresh.
            std::ofstream(data / "prefs.json") << R"({"UserContent": 1, "NewUI": 1})";
        }
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" STACKFORT_BINARY
                                    "' --headless --autoplay --cohort " +
                                    cohort + " --seed " + std::to_string(seed) + " --data-dir '" +
                                    data.string() + "' 2>/dev/null";
        runs.emplace_back(popen(command.c_str(), "r"), pclose);
    }
    std::vector<DrivenRun> ends;
    for (auto& run : runs) {
        DrivenRun played;
        std::array<char, 4096> buffer{};
        while (run && fgets(buffer.data(), buffer.size(), run.get()) != nullptr) {
            const std::string text = buffer.data();
            if (played.end.empty() && text.find("Arena digest => ") != std::string::npos)
                played.end = text;
            played.castleAtFour |= text.rfind("Castle level up => PlayerCastle level 4", 0) == 0;
            played.ballistaBuilt |= text.rfind("Balista built => Balista of Hero", 0) == 0;
        }
        ends.push_back(played);
    }
    return ends;
}

/// Plays seeds 1 to 10, five at a time.
std::vector<DrivenRun> PlayTenSeeds(const std::filesystem::path& folder, const std::string& cohort,
                                    int level) {
    std::vector<DrivenRun> runs;
    for (int first = 1; first <= 10; first += 5)
        for (DrivenRun& run : PlaySeeds(folder, first, first + 4, cohort, level))
            runs.push_back(run);
    return runs;
}

int Wins(const std::vector<DrivenRun>& runs) {
    int wins = 0;
    for (const DrivenRun& run : runs) {
        EXPECT_EQ(run.end.find("result=Running"), std::string::npos) << run.end;
        EXPECT_NE(run.end.find("result="), std::string::npos) << "no match end: " << run.end;
        if (run.end.find("result=Win ") != std::string::npos) ++wins;
    }
    return wins;
}

TEST_F(WholeMatchTest, AFallenDriverTurnsTheReviveDownBeforeTheCountdownEnds) {
    ASSERT_TRUE(StartDrivenMatch(game::AB::ShootingBricks, 120 * 30));
    game::Hero* hero = game::Hero::Singleton();
    ASSERT_NE(hero, nullptr);
    hero->CurrentHealth = 1.f;
    hero->GetDamage(true, false, false);
    ASSERT_FALSE(game::GameManager::Singleton()->GameEnd);
    // The countdown alone would take about 4.5 s; the driver's decline comes within its next tap.
    EXPECT_TRUE(world.RunUntil([] { return game::GameManager::Singleton()->GameEnd; }, 120 * 2));
    EXPECT_EQ(game::GameManager::Singleton()->Result(), "Lose");
}

class DrivenProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test and process: CTest runs the tests of this fixture side by side, and
        // other checkouts may run the same tests at the same time.
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("stackfort-driven-") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(DrivenProgramTest, TheDriverWinsHalfTheFirstLevelsAndASeedReplaysItsMatch) {
    const std::vector<DrivenRun> runs = PlayTenSeeds(folder_, "ShootingBricks", 1);
    EXPECT_GE(Wins(runs), 5);
    // Result, match time and castle levels, all in the digest line.
    EXPECT_EQ(PlaySeeds(folder_, 3, 3).at(0).end, runs.at(2).end);
}

// Where fighters do not throw, only archers fell the enemies: the driver has to pour at home to
// raise its castle, and it builds the ballista the castle opens unless the match is over first.
TEST_F(DrivenProgramTest, InTheDefaultCohortTheDriverRaisesItsCastleAndBallistaAndWins) {
    const std::vector<DrivenRun> runs = PlayTenSeeds(folder_, "Control1", 1);
    EXPECT_GE(Wins(runs), 5);
    EXPECT_GE(std::count_if(runs.begin(), runs.end(),
                            [](const DrivenRun& run) { return run.castleAtFour; }),
              6);
    EXPECT_GE(std::count_if(runs.begin(), runs.end(),
                            [](const DrivenRun& run) { return run.ballistaBuilt; }),
              3);
}

TEST_F(DrivenProgramTest, TheDriverWinsSomeOfTheSixthLevels) {
    EXPECT_GE(Wins(PlayTenSeeds(folder_, "ShootingBricks", 6)), 3);
}

// A won first match runs the level-end chain (unlock page, leaderboard) into the next match.
TEST_F(DrivenProgramTest, AfterAWinTheDriverTapsThroughTheLevelEndIntoTheNextMatch) {
    // A seed whose first match the driver wins.
    std::filesystem::create_directories(folder_);
    const auto events = folder_ / "events.jsonl";
    const auto log = folder_ / "log.txt";
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" STACKFORT_BINARY
                                "' --headless --autoplay --matches 2 --cohort ShootingBricks "
                                "--seed 4 --data-dir '" +
                                (folder_ / "data").string() + "' --events '" + events.string() +
                                "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(log);
    std::vector<std::string> ends;
    for (std::string line; std::getline(in, line);)
        if (line.find("Arena digest => result=") != std::string::npos) ends.push_back(line);
    ASSERT_GE(ends.size(), 2u);
    ASSERT_NE(ends[0].find("result=Win "), std::string::npos) << ends[0];
    EXPECT_EQ(ends[1].find("result=Running"), std::string::npos) << "no second match end";

    std::ifstream eventLines(events);
    std::vector<std::string> shown, hidden;
    for (std::string line; std::getline(eventLines, line);) {
        if (line.find("show_leaderboard") != std::string::npos) shown.push_back(line);
        if (line.find("hide_leaderboard") != std::string::npos) hidden.push_back(line);
    }
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(hidden.size(), 1u);
    const auto rank = [](const std::string& line) {
        const auto at = line.find("\"new_rank\"");
        return at == std::string::npos ? std::string() : line.substr(at, 20);
    };
    EXPECT_FALSE(rank(shown[0]).empty()) << shown[0];
    EXPECT_EQ(rank(shown[0]), rank(hidden[0]));

    // The coins the win paid are in the save file.
    std::ifstream save(folder_ / "data" / "PlayerProgress_{0}.dat", std::ios::binary);
    const std::string record((std::istreambuf_iterator<char>(save)), {});
    EXPECT_NE(record.find("\"Money\":"), std::string::npos);
    EXPECT_EQ(record.find("\"Money\":0,"), std::string::npos) << record;
}

// Asked for a window where none can open, the run is headless all the same: it plays its match to
// the end rather than the short demo of a run that never asked.
TEST_F(DrivenProgramTest, WithoutADisplayADrivenRunPlaysItsMatchesHeadless) {
    std::filesystem::create_directories(folder_);
    const auto log = folder_ / "log.txt";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 '" STACKFORT_BINARY
        "' --autoplay --cohort ShootingBricks --seed 3 --data-dir '" +
        (folder_ / "data").string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(log);
    std::string end;
    bool headless = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("Running headless: no window") != std::string::npos) headless = true;
        if (end.empty() && line.find("Arena digest => result=") != std::string::npos) end = line;
    }
    EXPECT_TRUE(headless);
    EXPECT_EQ(end.find("result=Running"), std::string::npos) << end;
    EXPECT_NE(end.find("result="), std::string::npos) << "no match end";
}

}  // namespace
}  // namespace autoplay
