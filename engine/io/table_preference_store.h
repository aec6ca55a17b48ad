// The typed-value table every preference store keeps in memory; stores differ only in how they
// persist it (Flush) and what they load at construction.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/preference_store.h"

namespace engine {

class TablePreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    int GetInt(std::string_view key, int def = 0) const final;
    float GetFloat(std::string_view key, float def = 0) const final;
    std::string GetString(std::string_view key, std::string def = "") const final;

    void SetInt(std::string_view key, int value) final;
    void SetFloat(std::string_view key, float value) final;
    void SetString(std::string_view key, std::string_view value) final;

    bool HasKey(std::string_view key) const final;
    void DeleteKey(std::string_view key) final;
    void DeleteAll() final;

    bool LostOnLoad() const final { return lostOnLoad_; }
    bool IsDirty() const final { return dirty_; }

protected:
    const Table& Values() const { return values_; }
    /// Replaces everything without marking dirty (what was loaded is already persisted).
    void Replace(Table values) { values_ = std::move(values); }
    void MarkClean() { dirty_ = false; }
    void MarkLostOnLoad() { lostOnLoad_ = true; }

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    /// Stores `value` under `key`; setting the value a key already holds changes nothing.
    template <typename T, typename V>
    void Store(std::string_view key, V&& value);

    Table values_;
    bool dirty_ = false;
    bool lostOnLoad_ = false;
};

}  // namespace engine
