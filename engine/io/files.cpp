#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Files::BeforeRenameHook beforeRename = nullptr;

void LogFailure(std::string_view what, const fs::path& path, std::string_view reason) {
    Debug::LogError(fmt::format("Files: could not {} '{}': {}", what, path.string(), reason));
}

bool Fail(std::string_view what, const fs::path& path, int error) {
    LogFailure(what, path, std::strerror(error));
    return false;
}

// Closes a descriptor when the scope ends, whatever path it ends on.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    /// Closes now so the caller sees the error close reports.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Removes the temporary unless the rename took it.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& Path() const { return path_; }
    void Release() { path_.clear(); }

private:
    fs::path path_;
};

bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Makes the rename itself durable.
bool SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

}  // namespace

std::optional<std::string> Files::ReadAll(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno != ENOENT) LogFailure("open", path, std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        LogFailure("read", path, "not a regular file");
        return std::nullopt;
    }

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            return bytes;
        } else if (errno != EINTR) {
            LogFailure("read", path, std::strerror(errno));
            return std::nullopt;
        }
    }
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path folder = FolderOf(path);
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.Get() < 0) return Fail("create a temporary file for", path, errno);
    TemporaryFile temporary(pattern);

    // mkostemp makes the file private (0600); a preference or save file should read like any other.
    if (::fchmod(fd.Get(), 0644) != 0) return Fail("set permissions for", path, errno);
    if (!WriteFully(fd.Get(), bytes)) return Fail("write", path, errno);
    if (::fsync(fd.Get()) != 0) return Fail("sync", path, errno);
    if (!fd.Close()) return Fail("close", path, errno);

    if (beforeRename != nullptr) beforeRename(temporary.Path());
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) return Fail("replace", path, errno);
    temporary.Release();
    if (!SyncFolder(folder)) return Fail("sync the folder of", path, errno);
    return true;
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool Files::Delete(const fs::path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) LogFailure("delete", path, std::strerror(errno));
    return false;
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail(fmt::format("move '{}' to", from.string()), to, errno);
}

void Files::SetBeforeRenameHook(BeforeRenameHook hook) {
    beforeRename = hook;
}

}  // namespace engine
