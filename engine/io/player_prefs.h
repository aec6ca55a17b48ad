// The static preference facade game code calls; it forwards to the store the app installs.
//
// With no store installed every call is a safe no-op returning its default, and one error is
// logged (once until a store is set again). The store is not owned: it must outlive its
// installation, so uninstall it with SetStore(nullptr) before destroying it. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/preference_store.h"

namespace engine {

class PlayerPrefs {
public:
    static void SetStore(PreferenceStore* store);
    static PreferenceStore* Store();

    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, std::string def = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool IsDirty();
    /// See PreferenceStore::LostOnLoad; false with no store.
    static bool LostOnLoad();
    /// Flushes the store now.
    static void Save();

private:
    /// The installed store, or nullptr after logging the missing-store error once.
    static PreferenceStore* Current();
};

}  // namespace engine
