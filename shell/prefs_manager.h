// Writes and reads the save file: one string (the record's JSON text) in the binary-formatter
// stream layout, at "<persistent folder>/PlayerProgress_{0}.dat" (the braces are part of the name).
//
// Saving replaces the file atomically, so a crash mid-save keeps the previous copy. A file that
// cannot be decoded or parsed is logged, kept beside as "PlayerProgress_{0}.dat.bad" (or ".bad.2"
// and on when an older one is there, see Files::SetAside) and reads as no record.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "shell/user.h"

namespace game {

class PrefsManager {
public:
    PrefsManager();

    static constexpr const char* DEFAULT_USER_NAME = "Player";
    static constexpr const char* FileName = "PlayerProgress_{0}.dat";
    std::filesystem::path UserDataPath;

    /// False when the file could not be written (logged).
    bool SaveUserData(const User& user);
    /// The saved record, or nullopt when there is none (no file, the literal null, a bad file).
    std::optional<User> LoadUserData();
    void DeleteUserData();
    bool CheckUserData() const;

private:
    void SetAside(const char* why);
};

}  // namespace game
