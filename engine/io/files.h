// Whole-file reads and crash-safe writes.
//
// Every write that replaces a file goes through WriteAtomic: the bytes land in a temporary file in
// the target's folder, are synced, and only then renamed over the target, so a crash leaves either
// the old file or the new one, never a mix. A crash can leave a hidden ".<name>.XXXXXX" temporary
// behind; it is never read. Failures return false and log one error naming the file.
// Calls are thread-safe as far as the file system is; the test hook is not.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    /// The whole file as bytes; nullopt when it is missing (silently) or unreadable (logged).
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    /// Replaces `path` with `bytes` atomically. The folder must exist. On failure the old file is
    /// untouched and the temporary is removed.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);

    static bool Exists(const std::filesystem::path& path);

    /// True when a file was removed; false when there was none or removal failed (logged).
    static bool Delete(const std::filesystem::path& path);

    /// Renames `from` to `to`, replacing `to`. Both must be on one file system.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Test seam: called by WriteAtomic after the temporary is synced, right before the rename.
    /// A test makes it end the process to stand in for a crash. nullptr (the default) for none.
    using BeforeRenameHook = void (*)(const std::filesystem::path& temporary);
    static void SetBeforeRenameHook(BeforeRenameHook hook);
};

}  // namespace engine
