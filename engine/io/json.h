// The engine's JSON value type: nlohmann-json under one short name, and the checked reads that
// stored data needs.
//
// Every JSON the program reads from outside goes through ParseJson or ReadJsonFile: the parser
// itself keeps no call stack per level, but dumping, copying, comparing or walking a value
// recurses once per level, so a file nested thousands deep would overflow the stack later.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

/// The deepest nesting of arrays and objects a reader takes; our files nest a handful of levels.
constexpr int kMaxJsonDepth = 64;

/// `text` as JSON; a discarded value (is_discarded()) when it is not JSON or nests deeper than
/// kMaxJsonDepth. Never throws.
Json ParseJson(std::string_view text);

/// The JSON in `file`, read with Files::Read (regular files only, up to its size limit) and
/// parsed with ParseJson; nullopt when the file is missing, unreadable (logged by Files) or not
/// JSON. The caller logs the file by name as it sees fit. Never throws.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);

/// The value as an int32 when it is a JSON integer within that range, else nullopt. Unsigned
/// numbers are compared unsigned: read as signed, one above INT64_MAX would wrap negative.
inline std::optional<std::int32_t> JsonToInt32(const Json& json) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    if (!json.is_number_integer()) return std::nullopt;
    const auto value = json.get<std::int64_t>();
    if (value < kMin || value > kMax) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

/// False when a float in `json` (itself or nested at any depth) lies beyond the int32 range.
/// get<int>() converts a float with a plain cast, which is undefined for such a value; check a
/// table with this before reading ints from it.
inline bool JsonFloatsFitInt32(const Json& json) {
    if (json.is_number_float()) {
        const double value = json.get<double>();
        return value > std::numeric_limits<std::int32_t>::min() - 1.0 &&
               value < std::numeric_limits<std::int32_t>::max() + 1.0;
    }
    if (json.is_structured())
        for (const Json& element : json)
            if (!JsonFloatsFitInt32(element)) return false;
    return true;
}

}  // namespace engine
