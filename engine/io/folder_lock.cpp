#include "engine/io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // Read-only is enough for flock; non-blocking and no symlinks, so a FIFO or a link planted
    // under the name neither stalls the start nor leads elsewhere.
    descriptor_ = ::open((folder / kFileName).c_str(),
                         O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor_ < 0) return;
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        status_ = Status::Held;
    else if (errno == EWOULDBLOCK)
        status_ = Status::Busy;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
