/*
 * Keeps one user record in a single file: saving turns it into JSON, encodes that and writes it
 * atomically, and loading reverses the steps. A missing file or a stored null loads as no record.
 * A file that can't be read, decoded or parsed also gives no record, but is first moved aside
 * where possible, so the next save doesn't overwrite it.
 */
#include "shell/prefs_manager.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/persistent_folder.h"
#include "engine/io/save_file_codec.h"

namespace game {

PrefsManager::PrefsManager() : UserDataPath(PersistentFolder::Path() / FileName) {}

bool PrefsManager::SaveUserData(const User& user) {
    Debug::Log("Save user data to local storage");
    const std::string json = ToJson(user);
    Debug::Log("Save User Data => " + json);
    return Files::WriteAtomic(UserDataPath, SaveFileCodec::Encode(json));
}

std::optional<User> PrefsManager::LoadUserData() {
    Debug::Log("Load user data from storage");
    // Tested before reading, so a first run with no file isn't logged as an error.
    if (!Files::Exists(UserDataPath)) return std::nullopt;
    const std::optional<std::string> bytes = Files::ReadAll(UserDataPath);
    if (!bytes) {
        SetAside("cannot be read");
        return std::nullopt;
    }
    const std::optional<std::string> json = SaveFileCodec::Decode(*bytes);
    if (!json) {
        SetAside("is not a save file");
        return std::nullopt;
    }
    UserParseResult parsed = ParseUser(*json);
    switch (parsed.kind) {
        case UserParseResult::Kind::Record:
            return std::move(parsed.user);
        // Null is a valid answer, so the file stays in place.
        case UserParseResult::Kind::Null:
            return std::nullopt;
        default:
            SetAside("holds no valid user record");
            return std::nullopt;
    }
}

void PrefsManager::SetAside(const char* why) {
    // The move comes first because the message reports its outcome.
    const std::optional<std::filesystem::path> aside = Files::SetAside(UserDataPath);
    Debug::LogError("The save file " + UserDataPath.string() + " " + why +
                    (aside ? "; it is kept as " + aside->string() : "; it could not be moved") +
                    " and a new record is started.");
}

void PrefsManager::DeleteUserData() {
    Debug::Log("Delete user prefs");
    if (Files::Exists(UserDataPath)) Files::Delete(UserDataPath);
}

bool PrefsManager::CheckUserData() const {
    // True only means the file exists; `LoadUserData` may still return nothing.
    return Files::Exists(UserDataPath);
}

}  // namespace game
