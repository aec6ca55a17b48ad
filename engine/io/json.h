// The engine's JSON value type: nlohmann-json under one short name, and the checked reads that
// stored data needs.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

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
