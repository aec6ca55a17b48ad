// FakeNames: the fixed table of player names the matchmaking screen gives the AI enemies, and the
// five names of the current match.
//
// The table is a JSON array of strings (assets/fake_names.json, made by
// tools/make_fake_names.py), loaded once per run by the scene set-up; its entries keep their
// trailing blanks, which are part of the name as shown. Until a table is loaded `GetRandomName`
// logs an error and returns an empty name.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class FakeNames {
public:
    static constexpr int kMatchSlots = 5;

    FakeNames() = delete;

    /// Slot i holds the name given to enemy i of the current match; older names stay in the
    /// slots above the current enemy count.
    static inline std::array<std::string, kMatchSlots> FakeAINames;

    static const std::vector<std::string>& fakePlayerNameArray() { return table_; }
    /// Replaces the table with the JSON array at `path`; false (logged, table unchanged) when the
    /// file is missing, is not an array of non-empty strings, or is empty.
    static bool Load(const std::filesystem::path& path);
    /// One entry, uniform over the whole table, drawn with the engine's generator.
    static std::string GetRandomName();

private:
    static inline std::vector<std::string> table_;
};

}  // namespace game
