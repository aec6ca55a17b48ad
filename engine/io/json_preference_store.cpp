#include "engine/io/json_preference_store.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace engine {
namespace {

using Value = TablePreferenceStore::Value;
using Table = TablePreferenceStore::Table;

std::optional<Value> IntFromJson(const Json& json) {
    constexpr auto kMax = std::numeric_limits<int>::max();
    constexpr auto kMin = std::numeric_limits<int>::min();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(kMax)) return Value(static_cast<int>(value));
        return std::nullopt;
    }
    const auto value = json.get<std::int64_t>();
    if (value < kMin || value > kMax) return std::nullopt;
    return Value(static_cast<int>(value));
}

std::optional<Value> FloatFromJson(const Json& json) {
    const auto value = json.get<double>();
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return Value(static_cast<float>(value));
}

std::optional<Value> FromJson(const Json& json) {
    if (json.is_number_integer()) return IntFromJson(json);
    if (json.is_number_float()) return FloatFromJson(json);
    if (json.is_string()) return Value(json.get<std::string>());
    return std::nullopt;
}

std::optional<Table> TableFromText(const std::string& text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;  // a parse error reads as discarded, not object
    Table table;
    for (const auto& [key, item] : json.items()) {
        std::optional<Value> value = FromJson(item);
        if (!value) return std::nullopt;
        table.emplace(key, std::move(*value));
    }
    return table;
}

std::string TableToText(const Table& table) {
    Json json = Json::object();
    for (const auto& [key, value] : table)
        std::visit([&json, &key](const auto& held) { json[key] = held; }, value);
    return json.dump(2) + "\n";
}

}  // namespace

JsonPreferenceStore::JsonPreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void JsonPreferenceStore::Load() {
    const std::optional<std::string> text = Files::ReadAll(file_);
    if (!text) return;  // first run, or unreadable (already logged)
    if (std::optional<Table> table = TableFromText(*text)) {
        Replace(std::move(*table));
        return;
    }
    std::filesystem::path aside = file_;
    aside += ".bad";
    Debug::LogError(fmt::format(
        "JsonPreferenceStore: '{}' is not a preference file (a JSON object of ints, floats and "
        "strings); kept as '{}', starting with no preferences",
        file_.string(), aside.string()));
    Files::Move(file_, aside);
}

void JsonPreferenceStore::Flush() {
    if (!IsDirty()) return;
    if (Files::WriteAtomic(file_, TableToText(Values()))) MarkClean();
}

}  // namespace engine
