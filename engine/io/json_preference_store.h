// Preferences in one JSON file, an object of key → value where the JSON number kind keeps the
// type: 3 is an int, 3.0 a float, "3" a string.
//
// The file is read once, at construction. A file that is not JSON or not of that shape is logged
// as an error naming it, moved aside to "<file>.bad", and the store starts empty. Flush writes the
// whole table atomically, and only when dirty; a failed write is logged and the store stays dirty
// so the next Flush retries. Nothing is written on destruction: the app flushes at quit.
#pragma once

#include <filesystem>

#include "engine/io/persistent_folder.h"
#include "engine/io/table_preference_store.h"

namespace engine {

class JsonPreferenceStore final : public TablePreferenceStore {
public:
    explicit JsonPreferenceStore(std::filesystem::path file = PersistentFolder::Path() /
                                                              "prefs.json");

    void Flush() override;

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();

    std::filesystem::path file_;
};

}  // namespace engine
