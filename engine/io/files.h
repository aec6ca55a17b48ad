// Whole-file reads and crash-safe writes.
//
// Every write that replaces a file goes through WriteAtomic: the bytes land in a temporary file in
// the target's folder, are synced, and only then renamed over the target, so a crash leaves either
// the old file or the new one, never a mix. A crash can leave a hidden ".<name>.XXXXXX" temporary
// behind; it is never read, and RemoveStaleTemporaries clears old ones at start-up.
// Reads of stored data and assets take only regular files up to kMaxStoredFileBytes and never
// block (a FIFO or device in place of a file is refused, not opened for reading and waited on).
// A damaged file is moved out of the way with SetAside, which never replaces an earlier copy.
// Failures return false (or Unreadable) and log one error naming the file.
// Calls are thread-safe as far as the file system is; the test hook is not.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    /// The largest stored or asset file a reader takes in. Preferences and the save file are a
    /// few kilobytes, the asset tables some tens; anything this large is damaged or not ours, and
    /// reading and parsing it whole would cost several times its size in memory.
    static constexpr std::size_t kMaxStoredFileBytes = std::size_t{1} << 20;

    struct ReadResult {
        enum class Status { Read, Missing, Unreadable };
        Status status = Status::Missing;
        std::string bytes;  ///< the contents when Read
    };
    /// The whole file. Missing (silently) when there is none; Unreadable (logged) when it is not a
    /// regular file, is larger than `maxBytes`, or a read fails.
    static ReadResult Read(const std::filesystem::path& path,
                           std::size_t maxBytes = kMaxStoredFileBytes);
    /// Read's bytes, or nullopt when the file is missing or unreadable.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    /// Replaces `path` with `bytes` atomically. The folder must exist. On failure the old file is
    /// untouched and the temporary is removed; the reason goes to `error` when one is given (for
    /// callers that retry and report on their own), else to the log.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes,
                            std::string* error = nullptr);

    /// Deletes WriteAtomic temporaries directly in `folder` that were last written at least
    /// `minAge` ago (younger ones may belong to a write in progress). Only names of that pattern
    /// are touched. Returns how many were removed; each removal is logged.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder,
                                      std::chrono::seconds minAge = std::chrono::minutes(1));

    static bool Exists(const std::filesystem::path& path);

    /// True when a file was removed; false when there was none or removal failed (logged).
    static bool Delete(const std::filesystem::path& path);

    /// Renames `from` to `to`, replacing `to`. Both must be on one file system.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

    /// How many set-aside copies of one file are kept.
    static constexpr int kMaxSetAsides = 10;
    /// Moves a damaged `path` out of the way, to "<path>.bad", or "<path>.bad.2" up to
    /// ".bad.<kMaxSetAsides>" when those are taken: an earlier copy may be the one worth
    /// recovering, so it is never replaced, except the newest one once all names are taken.
    /// Returns the new name, or nullopt when nothing was moved (logged).
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

    /// Test seam: called by WriteAtomic after the temporary is synced, right before the rename.
    /// A test makes it end the process to stand in for a crash. nullptr (the default) for none.
    using BeforeRenameHook = void (*)(const std::filesystem::path& temporary);
    static void SetBeforeRenameHook(BeforeRenameHook hook);
};

}  // namespace engine
