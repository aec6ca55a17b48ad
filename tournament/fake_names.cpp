/*
 * Loads the shared name table from JSON and draws random names from it. `Load` must succeed once
 * before `GetRandomName` can return a name.
 */
#include "tournament/fake_names.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace game {

bool FakeNames::Load(const std::filesystem::path& path) {
    const auto text = engine::Files::ReadAll(path);
    if (!text) {
        engine::Debug::LogError("Name table " + path.string() + " is missing");
        return false;
    }
    const engine::Json json = engine::ParseJson(*text);
    std::vector<std::string> names;
    if (json.is_array())
        for (const engine::Json& entry : json) {
            // One entry that is no string or is empty rejects the whole file: clearing the list
            // leads to the error below.
            if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
                names.clear();
                break;
            }
            names.push_back(entry.get<std::string>());
        }
    if (names.empty()) {
        engine::Debug::LogError("Name table " + path.string() +
                                " is not a list of non-empty names");
        return false;
    }
    // Replaced only after every entry has passed, so a failed reload keeps the former names.
    table_ = std::move(names);
    return true;
}

std::string FakeNames::GetRandomName() {
    if (table_.empty()) {
        engine::Debug::LogError("FakeNames: no name table loaded");
        return {};
    }
    return table_[engine::Random::Range(0, static_cast<int>(table_.size()))];
}

}  // namespace game
