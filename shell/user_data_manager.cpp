#include "shell/user_data_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/io/player_prefs.h"

namespace game {
namespace {

// A start-up mark as stored: 0 when absent; a float by its value when it is a whole number (a
// hand-edited 1.0 still means 1); nullopt, logged and dropped, for anything else, which no
// version of the game wrote.
std::optional<int> ReadMark(std::string_view key) {
    if (!PlayerPrefs::HasKey(key)) return 0;
    if (PlayerPrefs::GetInt(key, 0) == PlayerPrefs::GetInt(key, 1)) return PlayerPrefs::GetInt(key);
    const float number = PlayerPrefs::GetFloat(key, 0.5f);  // 0.5: also what a string reads as
    if (number == std::trunc(number) && std::abs(number) < 1e9f) return static_cast<int>(number);
    Debug::LogError(fmt::format(
        "UserDataManager: the preference \"{}\" is not a whole number; dropped, and the save file "
        "is kept",
        key));
    PlayerPrefs::DeleteKey(key);
    return std::nullopt;
}

}  // namespace

void UserDataManager::Awake() {
    Debug::Log("UserData Manager created!");
    _prefsManager = PrefsManager();
    // Preferences that could not be read say nothing about the save file: their missing keys are
    // unknown, not a fresh install, so the file is kept and read.
    const std::optional<int> userContent = ReadMark("UserContent");
    const std::optional<int> newUI = ReadMark("NewUI");
    const bool prefsLost = PlayerPrefs::LostOnLoad() || !userContent || !newUI;
    if (prefsLost)
        Debug::LogWarning("UserDataManager: the preferences were lost; keeping the save file");
    if (!prefsLost && *userContent == 0) _prefsManager.DeleteUserData();
    PlayerPrefs::SetInt("UserContent", 1);
    std::optional<User> loaded;
    if (prefsLost || *newUI == 1) loaded = _prefsManager.LoadUserData();
    if (loaded) {
        UserData = std::move(*loaded);
    } else {
        UserData = User::NewUser();
        _prefsManager.SaveUserData(UserData);
    }
    PlayerPrefs::SetInt("NewUI", 1);  // a record is on file either way
    OnLocalDataLoaded.Invoke(true);
}

bool UserDataManager::Save() {
    return _prefsManager.SaveUserData(UserData);
}

void UserDataManager::SetMusic(bool setting) {
    UserData.User_Config.Music = setting;
    Save();
}

int32_t UserDataManager::ClampedAdd(int32_t value, int64_t delta) {
    // Widened before adding: 2147483647 + 1 gives 2147483648, which is then clamped to 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void UserDataManager::AddMoney(int amount) {
    UserData.Progress.Money = ClampedAdd(UserData.Progress.Money, amount);
    Save();
}

void UserDataManager::AddXP(int amount) {
    UserData.Progress.XP = ClampedAdd(UserData.Progress.XP, amount);
    Save();
}

bool UserDataManager::Pay(int amount) {
    if (UserData.Progress.Money < amount) return false;
    // Cast before negating, because the lowest int has no positive counterpart in 32 bits.
    UserData.Progress.Money = ClampedAdd(UserData.Progress.Money, -static_cast<int64_t>(amount));
    Save();
    return true;
}

// The record in memory stays, so a later Save writes it out again.
void UserDataManager::Delete() {
    _prefsManager.DeleteUserData();
}

}  // namespace game
