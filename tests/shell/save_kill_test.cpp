// Saves killed with SIGKILL at random moments: the next start must read the last complete save
// (or the one that was being written, when it got as far as the rename), never a damaged file and
// never a new user in place of the saved one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_preference_store.h"
#include "engine/io/persistent_folder.h"
#include "engine/io/player_prefs.h"
#include "shell/prefs_manager.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kKills = 200;

/// The keys one round writes: a tournament's progress and an equipped shop item.
constexpr const char* kRoundKeys[] = {"TournamentCount", "CurrentMatchIndex", "ShopCategoryData00"};

/// The child: each round saves a record and preferences that carry the round's number, then
/// reports the number on `report`. It runs until it is killed.
[[noreturn]] void SaveRounds(const fs::path& folder, int firstRound, int report) {
    Debug::SetConsoleEnabled(false);
    PersistentFolder::SetPath(folder);
    JsonPreferenceStore store(folder / "prefs.json");
    PlayerPrefs::SetStore(&store);
    game::PrefsManager prefs;
    for (int round = firstRound;; ++round) {
        game::User user;
        user.UserName = "Saver " + std::to_string(round);
        user.Progress.Money = round;
        if (!prefs.SaveUserData(user)) _exit(3);
        for (const char* key : kRoundKeys) PlayerPrefs::SetInt(key, round);
        PlayerPrefs::SetString("TournamentBeginTimeString", std::to_string(round));
        store.FlushNow();
        if (store.IsDirty()) _exit(4);
        if (write(report, &round, sizeof round) != sizeof round) _exit(5);
    }
}

/// Kills a saving child that starts at `firstRound` after `delay`; returns the last round it
/// reported complete, if any.
std::optional<int> KillWhileSaving(const fs::path& folder, int firstRound,
                                   std::chrono::microseconds delay) {
    int pipes[2];
    EXPECT_EQ(pipe(pipes), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipes[0]);
        SaveRounds(folder, firstRound, pipes[1]);
    }
    close(pipes[1]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saver stopped on its own, status " << status;
    int round = 0;
    std::optional<int> last;
    while (read(pipes[0], &round, sizeof round) == sizeof round) last = round;
    close(pipes[0]);
    return last;
}

/// What the next start finds: the round of the record and of the preferences, or -1.
struct Found {
    int record = -1;
    int prefs = -1;
};

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("stackfort-save-kill-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        PersistentFolder::SetPath(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(SaveKillTest, NextStartReadsTheLastCompleteSave) {
    std::mt19937 random(20261227);
    // Long enough for a few rounds, short enough to land inside one most of the time.
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    const std::optional<int> first = KillWhileSaving(folder_, 1, std::chrono::milliseconds(200));
    ASSERT_TRUE(first) << "the saver completed no round in 200 ms";
    Found before{*first, *first};
    int torn = 0;
    for (int attempt = 0; attempt < kKills; ++attempt) {
        const int start = before.record + 1;
        const std::optional<int> reported =
            KillWhileSaving(folder_, start, std::chrono::microseconds(delayMicros(random)));
        // Each file holds the last round completed, or the one after it that was cut short.
        const int next = reported ? *reported + 1 : start;
        const Found floor = reported ? Found{*reported, *reported} : before;

        // The next start: stale temporaries go, then the record and the preferences are read.
        Files::RemoveStaleTemporaries(folder_, std::chrono::seconds(0));
        game::PrefsManager prefs;
        const std::optional<game::User> user = prefs.LoadUserData();
        ASSERT_TRUE(user) << "kill " << attempt << ": the saved record was lost";
        ASSERT_FALSE(fs::exists(folder_ / "PlayerProgress_{0}.dat.bad")) << "kill " << attempt;
        Found found{user->Progress.Money, -1};
        EXPECT_EQ(user->UserName, "Saver " + std::to_string(found.record));
        ASSERT_TRUE(found.record == floor.record || found.record == next)
            << "kill " << attempt << ": record of round " << found.record << ", expected "
            << floor.record << " or " << next;

        const JsonPreferenceStore store(folder_ / "prefs.json");
        ASSERT_FALSE(store.LostOnLoad()) << "kill " << attempt;
        found.prefs = store.GetInt(kRoundKeys[0], -1);
        ASSERT_TRUE(found.prefs == floor.prefs || found.prefs == next)
            << "kill " << attempt << ": preferences of round " << found.prefs << ", expected "
            << floor.prefs << " or " << next;
        // One file holds all of a round's keys: they never mix rounds.
        for (const char* key : kRoundKeys) EXPECT_EQ(store.GetInt(key, -1), found.prefs) << key;
        EXPECT_EQ(store.GetString("TournamentBeginTimeString"), std::to_string(found.prefs));
        if (found.record != found.prefs || (reported && found.record == next)) ++torn;
        before = found;
    }
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_TRUE(entry.path().filename() == "prefs.json" ||
                    entry.path().filename() == "PlayerProgress_{0}.dat")
            << "left behind: " << entry.path();
    // Enough kills must land inside a round, or the test proves little.
    EXPECT_GT(torn, kKills / 10) << "few kills landed inside a round";
}

}  // namespace
