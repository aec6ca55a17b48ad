/*
 * Passes preference calls on to one process-wide store pointer. Each read, write, query or save
 * fetches it through Current(), then either forwards to the store or falls back to the caller's
 * default, false or nothing. The pointer and its reported flag sit together in State(), with no
 * lock around them.
 */
#include "engine/io/player_prefs.h"

#include "engine/core/log.h"

namespace engine {
namespace {

struct Installed {
    PreferenceStore* store = nullptr;
    bool reported = false;
};

// Built on first use, so a call made while other files' static objects are still being constructed
// finds it ready.
Installed& State() {
    static Installed installed;
    return installed;
}

}  // namespace

void PlayerPrefs::SetStore(PreferenceStore* store) {
    // Clearing the flag lets the missing-store error be logged again after SetStore(nullptr).
    State() = {store, false};
}

PreferenceStore* PlayerPrefs::Store() {
    // Bypasses Current(), so asking whether a store is set logs nothing and leaves the flag alone.
    return State().store;
}

PreferenceStore* PlayerPrefs::Current() {
    // Must be a reference: setting the flag on a copy would log on every call.
    Installed& state = State();
    if (state.store == nullptr && !state.reported) {
        state.reported = true;
        Debug::LogError(
            "PlayerPrefs: no preference store is set; calls do nothing until the app calls "
            "PlayerPrefs::SetStore");
    }
    return state.store;
}

int PlayerPrefs::GetInt(std::string_view key, int def) {
    PreferenceStore* store = Current();
    return store ? store->GetInt(key, def) : def;
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
    PreferenceStore* store = Current();
    return store ? store->GetFloat(key, def) : def;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string def) {
    PreferenceStore* store = Current();
    // Only one arm runs, so def is still intact in the fallback although the other arm moves from
    // it.
    return store ? store->GetString(key, std::move(def)) : def;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (PreferenceStore* store = Current()) store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (PreferenceStore* store = Current()) store->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (PreferenceStore* store = Current()) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PreferenceStore* store = Current();
    return store && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (PreferenceStore* store = Current()) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (PreferenceStore* store = Current()) store->DeleteAll();
}

bool PlayerPrefs::IsDirty() {
    PreferenceStore* store = Current();
    return store && store->IsDirty();
}

bool PlayerPrefs::LostOnLoad() {
    PreferenceStore* store = Current();
    return store && store->LostOnLoad();
}

void PlayerPrefs::Save() {
    if (PreferenceStore* store = Current()) store->Flush();
}

}  // namespace engine
