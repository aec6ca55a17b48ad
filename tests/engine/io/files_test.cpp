/*
 * Runs Files against a real temporary folder: atomic writes, bounded reads, moves, deletes,
 * removal of leftovers and setting bad files aside. WriteAtomic fills a temporary in the target's
 * folder and then renames it over the target; the before-rename hook lets tests break in between
 * the two steps, by exit or by exception. folder.Entries() then shows what was left behind, and
 * LogCapture shows which outcomes are reported as errors and which stay quiet.
 */
#include "engine/io/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class FilesTest : public ::testing::Test {
protected:
    // The hook is set through a static call and would outlast the test, breaking the next test's
    // writes.
    void TearDown() override { Files::SetBeforeRenameHook(nullptr); }

    test::TempFolder folder;
    std::filesystem::path target = folder / "save.dat";
};

TEST_F(FilesTest, WriteAtomicRoundTripsBytesAndLeavesOnlyTheTarget) {
    // The explicit length 4 keeps the bytes after the embedded zero, which a plain literal would
    // lose.
    const std::string contents[] = {"", std::string("a\0b\xff", 4), std::string(100'000, 'x')};
    for (const std::string& bytes : contents) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(Files::WriteAtomic(target, bytes));
        EXPECT_EQ(Files::ReadAll(target), bytes);
        EXPECT_THAT(folder.Entries(), ElementsAre("save.dat"));
    }
}

TEST_F(FilesTest, WriteAtomicIntoMissingFolderFailsAndNamesTheFile) {
    LogCapture log;
    const auto path = folder / "missing" / "save.dat";
    // A missing parent folder is not created on the caller's behalf.
    EXPECT_FALSE(Files::WriteAtomic(path, "data"));
    EXPECT_TRUE(log.ContainsError(path.string()));
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(FilesTest, ReadAllTellsMissingFromUnreadable) {
    LogCapture log;
    // The result is nullopt for missing and unreadable alike; only the log tells the two apart
    // here.
    EXPECT_EQ(Files::ReadAll(target), std::nullopt);
    EXPECT_TRUE(log.Lines().empty()) << "a missing file is an ordinary case, not an error";

    // A folder exists but has no bytes to read as a file, so this counts as an error.
    EXPECT_EQ(Files::ReadAll(folder.Path()), std::nullopt);
    EXPECT_TRUE(log.ContainsError(folder.Path().string()));
}

TEST_F(FilesTest, DeleteAndMove) {
    ASSERT_TRUE(Files::WriteAtomic(target, "new"));
    ASSERT_TRUE(Files::WriteAtomic(folder / "other", "old"));

    // The destination already holds "old", so the move has to replace it.
    EXPECT_TRUE(Files::Move(target, folder / "other"));
    EXPECT_FALSE(Files::Exists(target));
    EXPECT_EQ(Files::ReadAll(folder / "other"), "new");

    EXPECT_TRUE(Files::Delete(folder / "other"));
    EXPECT_FALSE(Files::Exists(folder / "other"));
    LogCapture log;
    // Deleting what is not there returns false but logs nothing, unlike a move from a missing
    // source.
    EXPECT_FALSE(Files::Delete(folder / "other"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilesTest, MoveOfMissingSourceFailsAndNamesIt) {
    LogCapture log;
    EXPECT_FALSE(Files::Move(target, folder / "other"));
    EXPECT_TRUE(log.ContainsError(target.string()));
}

// The process dies after the temporary is complete but before the rename: the target must be
// exactly what it was (or still absent), never the new bytes or a part of them.
TEST_F(FilesTest, CrashBeforeRenameKeepsTheOldFile) {
    // The child must share this fixture's folder; the re-executing style would make its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const bool hadOldFile : {true, false}) {
        SCOPED_TRACE(hadOldFile);
        // Clears the previous round's file. In the first round there is none, so the result is
        // ignored.
        Files::Delete(target);
        if (hadOldFile) {
            ASSERT_TRUE(Files::WriteAtomic(target, "old content"));
        }

        // The statement runs in a forked child, so the hook is set in that process alone while the
        // disk is shared. _exit skips destructors, so the child does not remove the folder on its
        // way out. Code 3 proves that the hook was reached.
        EXPECT_EXIT(
            {
                Files::SetBeforeRenameHook([](const std::filesystem::path&) { ::_exit(3); });
                Files::WriteAtomic(target, "new content that never lands");
            },
            ::testing::ExitedWithCode(3), "");

        if (hadOldFile) {
            EXPECT_EQ(Files::ReadAll(target), "old content");
        } else {
            // The child may leave its temporary behind, so only the target is checked, not the
            // folder's whole listing.
            EXPECT_FALSE(Files::Exists(target));
        }
    }
}

TEST_F(FilesTest, FailureBeforeRenameRemovesTheTemporary) {
    ASSERT_TRUE(Files::WriteAtomic(target, "old content"));
    // An exception unwinds the stack, unlike an exit, so here WriteAtomic gets the chance to
    // remove its temporary before passing the exception on.
    Files::SetBeforeRenameHook(
        [](const std::filesystem::path&) { throw std::runtime_error("interrupted"); });

    EXPECT_THROW(Files::WriteAtomic(target, "new content"), std::runtime_error);
    EXPECT_EQ(Files::ReadAll(target), "old content");
    EXPECT_THAT(folder.Entries(), ElementsAre("save.dat"));
}

TEST_F(FilesTest, ReadRefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
    const auto fifo = folder / "prefs.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    LogCapture log;
    // With no writer, opening a FIFO for reading would block for ever.
    EXPECT_EQ(Files::Read(fifo).status, Files::ReadResult::Status::Unreadable);
    EXPECT_TRUE(log.ContainsError(fifo.string()));
    // This device never reaches an end of file, so it must be refused rather than read to the end.
    EXPECT_EQ(Files::ReadAll("/dev/zero"), std::nullopt);
}

TEST_F(FilesTest, ReadTakesUpToTheLimitAndRefusesMore) {
    using Status = Files::ReadResult::Status;
    ASSERT_TRUE(Files::WriteAtomic(target, "12345"));
    // The limit is inclusive: five bytes pass a limit of 5. With a limit of 4 the file is refused
    // whole, not cut short.
    EXPECT_EQ(Files::Read(target, 5).status, Status::Read);
    EXPECT_EQ(Files::Read(target, 5).bytes, "12345");
    LogCapture log;
    EXPECT_EQ(Files::Read(target, 4).status, Status::Unreadable);
    EXPECT_TRUE(log.ContainsError(target.string()));

    // One byte over the bound, to show that ReadAll applies it without being given a limit.
    ASSERT_TRUE(Files::WriteAtomic(target, std::string(Files::kMaxStoredFileBytes + 1, 'x')));
    EXPECT_EQ(Files::ReadAll(target), std::nullopt);
    EXPECT_EQ(Files::Read(folder / "missing").status, Status::Missing);
}

TEST_F(FilesTest, StaleTemporariesOfInterruptedWritesAreRemovedAndNothingElse) {
    GTEST_FLAG_SET(death_test_style, "fast");
    // Produces a genuine leftover by dying before the rename, so the test need not assume the
    // exact form of the temporary's name.
    EXPECT_EXIT(
        {
            Files::SetBeforeRenameHook([](const std::filesystem::path&) { ::_exit(3); });
            Files::WriteAtomic(target, "interrupted");
        },
        ::testing::ExitedWithCode(3), "");
    ASSERT_EQ(folder.Entries().size(), 1u);
    const std::string crashed = folder.Entries()[0];
    ASSERT_TRUE(crashed.starts_with(".save.dat."));

    // Near misses that must survive: the first four lack a six-character last part, and "x.AbCdE1"
    // has one but no leading dot.
    const std::string kept[] = {"save.dat", ".save.dat.bad", ".hidden", ".x.ABCDE", "x.AbCdE1"};
    for (const std::string& name : kept) ASSERT_TRUE(Files::WriteAtomic(folder / name, "keep"));
    // The name fits a temporary, but it is a folder and must stay.
    std::filesystem::create_directory(folder / ".dir.Q1w2E3");
    // Fits by name and type but is left freshly written, as a write still in progress would be.
    ASSERT_TRUE(Files::WriteAtomic(folder / ".prefs.json.Zz9Yy8", "young"));
    // Everything else is dated five minutes back, so the other survivors are spared for their name
    // or type and not for their age.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename() != ".prefs.json.Zz9Yy8")
            std::filesystem::last_write_time(entry.path(), old);

    LogCapture log;
    EXPECT_EQ(Files::RemoveStaleTemporaries(folder.Path()), 1);
    EXPECT_TRUE(log.Contains(fmt::format("Files: removed '{}', left by an interrupted write",
                                         (folder / crashed).string())));
    EXPECT_THAT(folder.Entries(), ElementsAre(".dir.Q1w2E3", ".hidden", ".prefs.json.Zz9Yy8",
                                              ".save.dat.bad", ".x.ABCDE", "save.dat", "x.AbCdE1"));
}

// An intact copy set aside first must survive later set-asides; the newest name is reused once
// every name is taken.
TEST_F(FilesTest, SetAsideKeepsEveryEarlierCopyUpToTheBound) {
    // Two rounds past the bound, so the last name is reused twice.
    for (int i = 1; i <= Files::kMaxSetAsides + 2; ++i) {
        ASSERT_TRUE(Files::WriteAtomic(target, "copy " + std::to_string(i)));
        const auto aside = Files::SetAside(target);
        ASSERT_TRUE(aside.has_value());
        // The first copy has no number and the second gets ".2"; there is no ".1". With a bound of
        // 5, rounds 5, 6 and 7 would all land on ".bad.5".
        EXPECT_EQ(aside->filename().string(),
                  i == 1 ? "save.dat.bad"
                         : "save.dat.bad." + std::to_string(std::min(i, Files::kMaxSetAsides)));
        EXPECT_FALSE(Files::Exists(target));
    }
    EXPECT_EQ(Files::ReadAll(folder / "save.dat.bad"), "copy 1");
    EXPECT_EQ(Files::ReadAll(folder / "save.dat.bad.2"), "copy 2");
    // The last name holds the newest copy; the ones it held before are overwritten, while the
    // earlier names keep theirs.
    EXPECT_EQ(Files::ReadAll(folder / ("save.dat.bad." + std::to_string(Files::kMaxSetAsides))),
              "copy " + std::to_string(Files::kMaxSetAsides + 2));
    EXPECT_EQ(folder.Entries().size(), static_cast<std::size_t>(Files::kMaxSetAsides));

    LogCapture log;
    // Unlike a read of a missing file, setting one aside is an error and is logged.
    EXPECT_EQ(Files::SetAside(folder / "missing"), std::nullopt);
    EXPECT_TRUE(log.ContainsError("missing"));
}

}  // namespace
}  // namespace engine
