#include "engine/io/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { Files::SetBeforeRenameHook(nullptr); }

    test::TempFolder folder;
    std::filesystem::path target = folder / "save.dat";
};

TEST_F(FilesTest, WriteAtomicRoundTripsBytesAndLeavesOnlyTheTarget) {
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
    EXPECT_FALSE(Files::WriteAtomic(path, "data"));
    EXPECT_TRUE(log.ContainsError(path.string()));
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(FilesTest, ReadAllTellsMissingFromUnreadable) {
    LogCapture log;
    EXPECT_EQ(Files::ReadAll(target), std::nullopt);
    EXPECT_TRUE(log.Lines().empty()) << "a missing file is an ordinary case, not an error";

    EXPECT_EQ(Files::ReadAll(folder.Path()), std::nullopt);
    EXPECT_TRUE(log.ContainsError(folder.Path().string()));
}

TEST_F(FilesTest, DeleteAndMove) {
    ASSERT_TRUE(Files::WriteAtomic(target, "new"));
    ASSERT_TRUE(Files::WriteAtomic(folder / "other", "old"));

    EXPECT_TRUE(Files::Move(target, folder / "other"));
    EXPECT_FALSE(Files::Exists(target));
    EXPECT_EQ(Files::ReadAll(folder / "other"), "new");

    EXPECT_TRUE(Files::Delete(folder / "other"));
    EXPECT_FALSE(Files::Exists(folder / "other"));
    LogCapture log;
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
        Files::Delete(target);
        if (hadOldFile) {
            ASSERT_TRUE(Files::WriteAtomic(target, "old content"));
        }

        EXPECT_EXIT(
            {
                Files::SetBeforeRenameHook([](const std::filesystem::path&) { ::_exit(3); });
                Files::WriteAtomic(target, "new content that never lands");
            },
            ::testing::ExitedWithCode(3), "");

        if (hadOldFile) {
            EXPECT_EQ(Files::ReadAll(target), "old content");
        } else {
            EXPECT_FALSE(Files::Exists(target));
        }
    }
}

TEST_F(FilesTest, FailureBeforeRenameRemovesTheTemporary) {
    ASSERT_TRUE(Files::WriteAtomic(target, "old content"));
    Files::SetBeforeRenameHook(
        [](const std::filesystem::path&) { throw std::runtime_error("interrupted"); });

    EXPECT_THROW(Files::WriteAtomic(target, "new content"), std::runtime_error);
    EXPECT_EQ(Files::ReadAll(target), "old content");
    EXPECT_THAT(folder.Entries(), ElementsAre("save.dat"));
}

}  // namespace
}  // namespace engine
