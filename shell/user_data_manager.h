// UserDataManager: owner of the live user record, made in the opening scene and reachable through
// `Singleton()` in every scene. The record is loaded or created when the component is created;
// callers change it in place and call `Save` when the change must last.
//
// Only a stored 0 or an absent "UserContent" means a fresh install that deletes the save file; a
// whole float reads by its value. When the preference store reports it lost what it held
// (PreferenceStore::LostOnLoad), or "UserContent" or "NewUI" holds something else (a string, a
// fraction), the save file is neither deleted nor skipped: it is read if it is there.
//
// Money and XP changes are computed in 64 bits and clamped to the 32-bit range, so a huge grant
// can't wrap a balance around; balances may still go negative.
#pragma once

#include <cstdint>

#include "common/singleton_mono.h"
#include "engine/core/event.h"
#include "shell/prefs_manager.h"
#include "shell/user.h"

namespace game {

class UserDataManager : public SingletonMono<UserDataManager> {
public:
    User UserData;
    PrefsManager _prefsManager;
    Event<bool> OnLocalDataLoaded;

    /// Loads or creates the record (replaces the base registration hook).
    void Awake() override;

    /// False when the save file could not be written (logged); the record stays as it is.
    bool Save();
    void SetMusic(bool setting);
    void AddMoney(int amount);
    void AddXP(int amount);
    /// False, changing nothing, when the balance is below `amount`.
    bool Pay(int amount);
    void Delete();

    /// The live record's saved level; 1 without a record.
    static int SavedLevel() {
        const UserDataManager* data = Singleton();
        return data != nullptr ? data->UserData.Progress.Level : 1;
    }
    /// `value + delta` clamped to the 32-bit range.
    static int32_t ClampedAdd(int32_t value, int64_t delta);
};

}  // namespace game
