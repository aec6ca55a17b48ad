// FolderLock: one running program per data folder.
//
// An advisory lock (flock) on "instance.lock" in the folder, held while the object lives. Two
// programs writing one save file would each replace the other's progress, so the second to start
// finds the folder Busy and must leave it alone. The lock file is made when missing; where it
// cannot be made or locked at all (a read-only folder, a file system without locks) the folder is
// Unguarded and the program plays on. The lock goes with the process, so a crash leaves none.
#pragma once

#include <filesystem>

namespace engine {

class FolderLock {
public:
    enum class Status { Held, Busy, Unguarded };
    static constexpr const char* kFileName = "instance.lock";

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Status status() const { return status_; }

private:
    int descriptor_ = -1;
    Status status_ = Status::Unguarded;
};

}  // namespace engine
