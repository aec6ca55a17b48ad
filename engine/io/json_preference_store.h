// Preferences in one JSON file, an object of key → value where the JSON number kind keeps the
// type: 3 is an int, 3.0 a float, "3" a string.
//
// The file is read once, at construction. An entry of another kind (a bool, null, a nested value,
// a number out of range) is logged by key and kind and dropped while every other entry is kept. A
// file that cannot be read (not a regular file, too large, an I/O error) or is not a JSON object
// (nesting deeper than kMaxJsonDepth included) is logged as an error naming it, moved aside with
// Files::SetAside ("<file>.bad", then ".bad.2"...), and the store starts empty. Either way the
// store reports LostOnLoad.
//
// Flush writes the whole table atomically, and only when dirty. A failed write keeps the store
// dirty and is retried after a back-off (kFirstRetrySeconds, doubling up to kMaxRetrySeconds on
// `clock`); the failure is logged once, and the recovery once. FlushNow ignores the back-off (the
// app calls it at quit). Nothing is written on destruction.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/clock.h"
#include "engine/io/persistent_folder.h"
#include "engine/io/table_preference_store.h"

namespace engine {

class JsonPreferenceStore final : public TablePreferenceStore {
public:
    static constexpr double kFirstRetrySeconds = 1.0;
    static constexpr double kMaxRetrySeconds = 32.0;

    /// `clock` times the retries and must outlive the store; nullptr uses the steady clock.
    explicit JsonPreferenceStore(std::filesystem::path file = PersistentFolder::Path() /
                                                              "prefs.json",
                                 const RealClock* clock = nullptr);

    void Flush() override;
    void FlushNow();

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void SetAside(std::string_view why);

    std::filesystem::path file_;
    const RealClock& clock_;
    double retryDelay_ = 0;  ///< 0 while writes succeed
    double retryAt_ = 0;
};

}  // namespace engine
