/*
 * Constructs real Application objects on a temporary data folder and checks what a start does to
 * the random seed, the log and the files there. The fixture supplies a new folder and log capture
 * for each test, and Options points the application at that folder. Seeding, logging the seed and
 * tidying the folder happen in the constructor, so Run is called just where its exit code matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/folder_lock.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

class ApplicationStartTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    ApplicationOptions Options(std::optional<uint32_t> seed = std::nullopt) const {
        ApplicationOptions options;
        options.dataDir = folder.Path().string();
        options.seed = seed;
        return options;
    }
    // Must match the logged text word for word, since the tests search the captured log for it.
    static std::string SeedLine(uint32_t seed) {
        return fmt::format("Random seed {} (run with --seed {} to replay this run)", seed, seed);
    }

    test::TempFolder folder;
    LogCapture log;
};

TEST_F(ApplicationStartTest, WithoutASeedEachRunDrawsOneAndLogsHowToReplayIt) {
    uint32_t seeds[3];
    for (uint32_t& seed : seeds) {
        Application app(Options());
        seed = app.seed();
        EXPECT_TRUE(log.Contains(SeedLine(seed)));
        SeededRandom replay(seed);
        // The first draw from the global Random has to equal the first draw of a generator with
        // the logged seed. A start that drew from Random after seeding it would break this.
        EXPECT_EQ(Random::Range(0, 1 << 30), replay.RangeInt(0, 1 << 30));
    }
    // Fails only when all three seeds agree, so one chance repeat is tolerated.
    EXPECT_FALSE(seeds[0] == seeds[1] && seeds[1] == seeds[2]);
}

TEST_F(ApplicationStartTest, AGivenSeedIsUsedAndLogged) {
    Application app(Options(4294967295u));
    EXPECT_EQ(app.seed(), 4294967295u);
    EXPECT_TRUE(log.Contains(SeedLine(4294967295u)));
    SeededRandom replay(4294967295u);
    EXPECT_EQ(Random::Range(0, 1000), replay.RangeInt(0, 1000));
}

// Two games on one folder would each replace the other's progress: the second leaves it alone,
// even what a start would tidy (an old temporary, a damaged preferences file set aside).
TEST_F(ApplicationStartTest, AFolderAnotherGameHoldsIsLeftAsItIs) {
    const FolderLock other(folder.Path());
    ASSERT_EQ(other.status(), FolderLock::Status::Held);
    const auto stale = folder / ".prefs.json.aB3dE9";
    ASSERT_TRUE(Files::WriteAtomic(stale, "half a write"));
    // Set back an hour, the file is as old as the one the last test sees removed, so its survival
    // here is due to the lock.
    std::filesystem::last_write_time(
        stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(Files::WriteAtomic(folder / "prefs.json", "not json"));
    const auto before = folder.Entries();
    {
        // The inner scope ends the second application before the folder is compared, so its
        // shutdown may not write there either.
        Application second(Options());
        EXPECT_EQ(second.Run(), Application::kExitFolderInUse);
    }
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(Files::ReadAll(folder / "prefs.json"), "not json");
    EXPECT_TRUE(log.Contains(
        fmt::format("The data folder {} is in use by another running game; nothing was played",
                    folder.Path().string())));
}

TEST_F(ApplicationStartTest, StaleTemporariesInTheDataFolderAreRemoved) {
    const auto stale = folder / ".prefs.json.aB3dE9";
    ASSERT_TRUE(Files::WriteAtomic(stale, "half a write"));
    std::filesystem::last_write_time(
        stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    Application app(Options());
    EXPECT_FALSE(Files::Exists(stale));
}

}  // namespace
}  // namespace engine
