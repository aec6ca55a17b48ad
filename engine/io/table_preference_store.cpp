/*
 * Keeps typed values in a sorted map and tracks whether they changed. Getters go through Find,
 * which treats a missing key and a key of another type alike; setters check their value, then go
 * through Store, which checks the key and sets the dirty flag only on a real change. Refused input
 * is logged and leaves the table untouched.
 */
#include "engine/io/table_preference_store.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/io/utf8.h"

namespace engine {
namespace {

void Refuse(std::string_view key, std::string_view reason) {
    // An invalid key is replaced by a placeholder so that its malformed bytes stay out of the log.
    Debug::LogError(fmt::format("PreferenceStore: refused to set '{}': {}",
                                Utf8::IsValid(key) ? key : "<invalid key>", reason));
}

}  // namespace

template <typename T>
const T* TablePreferenceStore::Find(std::string_view key) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

template <typename T, typename V>
void TablePreferenceStore::Store(std::string_view key, V&& value) {
    if (!Utf8::IsValid(key)) return Refuse(key, "the key is not valid UTF-8");
    const auto it = values_.find(key);
    if (it == values_.end()) {
        // The type is named explicitly because a string_view does not convert to std::string
        // implicitly.
        values_.emplace(std::string(key), Value(std::in_place_type<T>, std::forward<V>(value)));
    } else if (T* held = std::get_if<T>(&it->second)) {
        // Returning before the dirty flag is set spares a flush when the same value is written
        // again.
        if (*held == value) return;
        *held = std::forward<V>(value);  // assigning keeps a string's buffer
    } else {
        // The key changes type: after SetInt("k", 1), SetFloat("k", 1) lands here, and GetInt("k")
        // then gives its default.
        it->second.template emplace<T>(std::forward<V>(value));
    }
    dirty_ = true;
}

int TablePreferenceStore::GetInt(std::string_view key, int def) const {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

float TablePreferenceStore::GetFloat(std::string_view key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

std::string TablePreferenceStore::GetString(std::string_view key, std::string def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : def;
}

void TablePreferenceStore::SetInt(std::string_view key, int value) {
    Store<int>(key, value);
}

void TablePreferenceStore::SetFloat(std::string_view key, float value) {
    // NaN never equals itself, so if stored it would count as a change on every write.
    if (!std::isfinite(value)) return Refuse(key, "the value is not a finite number");
    Store<float>(key, value);
}

void TablePreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!Utf8::IsValid(value)) return Refuse(key, "the value is not valid UTF-8");
    Store<std::string>(key, value);
}

bool TablePreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void TablePreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void TablePreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

}  // namespace engine
