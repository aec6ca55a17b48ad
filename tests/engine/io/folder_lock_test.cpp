#include "engine/io/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

TEST(FolderLockTest, OneHolderAtATimeAndTheLockGoesWithIt) {
    test::TempFolder folder;
    std::optional<FolderLock> first(folder.Path());
    EXPECT_EQ(first->status(), FolderLock::Status::Held);
    EXPECT_EQ(FolderLock(folder.Path()).status(), FolderLock::Status::Busy);
    first.reset();
    EXPECT_EQ(FolderLock(folder.Path()).status(), FolderLock::Status::Held);
}

// Where no lock can be had at all the folder is unguarded, never reported as busy; a FIFO under
// the lock's name does not stall the start.
TEST(FolderLockTest, WithoutALockFileTheFolderIsUnguarded) {
    test::TempFolder folder;
    EXPECT_EQ(FolderLock(folder / "missing").status(), FolderLock::Status::Unguarded);
    ASSERT_EQ(::mkfifo((folder / FolderLock::kFileName).c_str(), 0600), 0);
    EXPECT_NE(FolderLock(folder.Path()).status(), FolderLock::Status::Busy);
    std::filesystem::remove(folder / FolderLock::kFileName);
    std::filesystem::create_symlink(folder / "elsewhere", folder / FolderLock::kFileName);
    EXPECT_EQ(FolderLock(folder.Path()).status(), FolderLock::Status::Unguarded);
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
}

}  // namespace
}  // namespace engine
