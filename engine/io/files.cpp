/*
 * Works on whole files through POSIX calls, with the file system library for paths and directory
 * listing. Two small owners, one for a descriptor and one for a temporary's name, release what
 * they hold on every return, so the functions can leave at the first failing step. Writing runs in
 * a fixed order: create the temporary, fill it, sync, close, rename, sync the folder. The naming
 * helpers tie that write to the later sweep, which recognises leftovers purely by name and age.
 * The only state shared between calls is the test hook.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Files::BeforeRenameHook beforeRename = nullptr;

// `what` is a verb phrase that has to read well before the quoted path, as in "could not read
// 'a.json': ...". Callers turn errno into text or a copy before logging, since logging may change
// it.
void LogFailure(std::string_view what, const fs::path& path, std::string_view reason) {
    Debug::LogError(fmt::format("Files: could not {} '{}': {}", what, path.string(), reason));
}

// WriteAtomic's temporaries: ".<target name>.XXXXXX", the suffix filled in by mkostemp.
constexpr std::string_view kTemporaryPrefix = ".";
// mkostemp requires the pattern to end in six X characters, and IsTemporaryName measures names by
// the same constant.
constexpr std::size_t kTemporarySuffixLength = 6;

// Only the file name goes in, so "data/prefs.json" gives ".prefs.json.XXXXXX"; the caller adds the
// folder.
std::string TemporaryPatternFor(const fs::path& target) {
    return fmt::format("{}{}.{}", kTemporaryPrefix, target.filename().string(),
                       std::string(kTemporarySuffixLength, 'X'));
}

// Must accept whatever TemporaryPatternFor leads to: ".prefs.json.a1B2c3" passes, while
// ".prefs.json" fails because the character before its last six is 'f', not a dot.
bool IsTemporaryName(std::string_view name) {
    // The prefix, a target name of at least one character, a dot, the suffix.
    if (name.size() < kTemporaryPrefix.size() + 2 + kTemporarySuffixLength ||
        !name.starts_with(kTemporaryPrefix))
        return false;
    const std::string_view suffix = name.substr(name.size() - kTemporarySuffixLength);
    // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
    return name[name.size() - kTemporarySuffixLength - 1] == '.' &&
           std::all_of(suffix.begin(), suffix.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Closes a descriptor when the scope ends, whatever path it ends on.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor number a second time, perhaps after it had been given
    // to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    /// Closes now so the caller sees the error close reports.
    bool Close() {
        const int fd = fd_;
        // Cleared before the call, so the destructor never closes this number again, even when
        // close reports an error.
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
    // An empty path is the mark for "nothing to remove" that the destructor checks.
    void Release() { path_.clear(); }

private:
    fs::path path_;
};

// write may accept only part of the data: if 4096 of 10000 bytes go through, the loop continues
// with the remaining 5904. An interrupted call is repeated, and empty input succeeds without a
// write. On false, errno still holds the reason.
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

// A bare "prefs.json" has no parent, so the current directory stands in and can still be opened
// and synced.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Makes the rename itself durable.
bool SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

}  // namespace

Files::ReadResult Files::Read(const fs::path& path, std::size_t maxBytes) {
    ReadResult result;
    // Overwrites the whole result, so bytes gathered before a failure are not handed out.
    const auto unreadable = [&](std::string_view reason) {
        LogFailure("read", path, reason);
        result = {ReadResult::Status::Unreadable, {}};
        return result;
    };
    // Non-blocking, so that a FIFO in the file's place is refused below instead of waited on.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.Get() < 0) {
        // The result starts out as Missing, so an absent file needs no further work and no log
        // entry.
        if (errno == ENOENT) return result;
        return unreadable(std::strerror(errno));
    }
    struct stat info {};
    // Asks the open descriptor rather than the path, so the checks apply to the very file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) return unreadable(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
    const auto tooLarge = [&] {
        return unreadable(fmt::format("larger than the {}-byte limit", maxBytes));
    };
    // Comes before the reserve below, which keeps that allocation within maxBytes.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();

    std::string& bytes = result.bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            if (bytes.size() > maxBytes) return tooLarge();  // it grew after fstat
        } else if (got == 0) {
            result.status = ReadResult::Status::Read;
            return result;
        } else if (errno != EINTR) {
            return unreadable(std::strerror(errno));
        }
    }
}

std::optional<std::string> Files::ReadAll(const fs::path& path) {
    ReadResult result = Read(path);
    if (result.status != ReadResult::Status::Read) return std::nullopt;
    return std::move(result.bytes);
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
    const auto fail = [&](std::string_view what, int code) {
        if (error != nullptr)
            *error = fmt::format("could not {} '{}': {}", what, path.string(), std::strerror(code));
        else
            LogFailure(what, path, std::strerror(code));
        return false;
    };
    const fs::path folder = FolderOf(path);
    // A mutable string, because mkostemp writes the chosen suffix into it; afterwards it holds the
    // temporary's real name.
    std::string pattern = (folder / TemporaryPatternFor(path)).string();
    Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.Get() < 0) return fail("create a temporary file for", errno);
    // Created only once the file exists. From here each early return deletes the temporary, until
    // Release.
    TemporaryFile temporary(pattern);

    // mkostemp makes the file private (0600); a preference or save file should read like any other.
    if (::fchmod(fd.Get(), 0644) != 0) return fail("set permissions for", errno);
    if (!WriteFully(fd.Get(), bytes)) return fail("write", errno);
    // Has to precede the rename: otherwise a crash could leave the new name pointing at data that
    // never reached the disk.
    if (::fsync(fd.Get()) != 0) return fail("sync", errno);
    if (!fd.Close()) return fail("close", errno);

    if (beforeRename != nullptr) beforeRename(temporary.Path());
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) return fail("replace", errno);
    // The temporary's name no longer exists after the rename, so there is nothing left to unlink.
    temporary.Release();
    if (!SyncFolder(folder)) return fail("sync the folder of", errno);
    return true;
}

int Files::RemoveStaleTemporaries(const fs::path& folder, std::chrono::seconds minAge) {
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    // A folder that cannot be opened yields no iterations and a result of 0; an error midway ends
    // the sweep with the count so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (!IsTemporaryName(path.filename().string())) continue;
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        const auto written = fs::last_write_time(path, statError);
        // With the default of one minute, a file written 20 seconds ago stays. One dated in the
        // future has a negative age and stays too.
        if (statError || now - written < minAge) continue;
        if (!Delete(path)) continue;
        Debug::Log(fmt::format("Files: removed '{}', left by an interrupted write", path.string()));
        ++removed;
    }
    return removed;
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Absence is not logged, so callers may delete without checking first.
bool Files::Delete(const fs::path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) LogFailure("delete", path, std::strerror(errno));
    return false;
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    LogFailure(fmt::format("move '{}' to", from.string()), to, std::strerror(errno));
    return false;
}

std::optional<fs::path> Files::SetAside(const fs::path& path) {
    fs::path aside;
    // Stops at the first free name. If all ten are taken, the loop ends with `aside` at ".bad.10",
    // and the Move below replaces that one.
    for (int number = 1; number <= kMaxSetAsides; ++number) {
        aside = path;
        aside += number == 1 ? ".bad" : fmt::format(".bad.{}", number);
        std::error_code error;
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        if (!fs::exists(fs::symlink_status(aside, error))) break;
    }
    if (!Move(path, aside)) return std::nullopt;
    return aside;
}

void Files::SetBeforeRenameHook(BeforeRenameHook hook) {
    beforeRename = hook;
}

}  // namespace engine
