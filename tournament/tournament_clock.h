// TournamentClock: the tournament's local wall time as whole seconds, and its stored text.
//
// Local times are counted as seconds from 1970-01-01 00:00:00 of the local calendar (no time zone
// arithmetic), so the span between two local times is what a wall clock shows. The text is ISO 8601
// local time with whole seconds, "2026-12-27T17:05:09", the same whatever the device's language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class TournamentClock {
public:
    /// The injected wall clock's current local time.
    static int64_t Now();
    static std::string Format(int64_t localSeconds);
    /// Empty for any text that is not exactly a valid "YYYY-MM-DDTHH:MM:SS".
    static std::optional<int64_t> Parse(const std::string& text);
};

}  // namespace game
