/*
 * Converts the preference table to and from JSON text and decides when it is written. Construction
 * loads the file once, ending in a filled table, an empty one for a missing file, or a set-aside
 * file with the loss marked. After that, saving hangs on the dirty flag kept by the base class and
 * on two retry fields: Flush consults them, while FlushNow does the write and updates them.
 */
#include "engine/io/json_preference_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace engine {
namespace {

// A function-local static, so the reference a store keeps does not depend on any store's lifetime.
const RealClock& SteadyClockInstance() {
    static const SteadyClock clock;
    return clock;
}

using Value = TablePreferenceStore::Value;
using Table = TablePreferenceStore::Table;

// The range test comes before the cast, because converting a double beyond float's range is
// undefined: 1e39 is refused, 0.1 is rounded to the nearest float.
std::optional<Value> FloatFromJson(const Json& json) {
    const auto value = json.get<double>();
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return Value(static_cast<float>(value));
}

std::optional<Value> FromJson(const Json& json) {
    // An integer outside int32, such as 3000000000, is refused rather than turned into a float,
    // which would change the entry's type and lose digits.
    if (json.is_number_integer()) {
        if (const std::optional<std::int32_t> value = JsonToInt32(json)) return Value(*value);
        return std::nullopt;
    }
    if (json.is_number_float()) return FloatFromJson(json);
    if (json.is_string()) return Value(json.get<std::string>());
    return std::nullopt;
}

// The entries of `json` that are preference values; the others are logged and left out.
Table TableFromJson(const Json& json, const std::filesystem::path& file, bool& dropped) {
    Table table;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (std::optional<Value> value = FromJson(*it)) {
            table.emplace(it.key(), std::move(*value));
            continue;
        }
        // Only ever set, never cleared, so one bad entry is enough for Load to report a loss.
        dropped = true;
        // Named by its kind, not shown: the value may be huge.
        Debug::LogError(fmt::format(
            "JsonPreferenceStore: '{}' in '{}' is not an int, float or string (it is {}); dropped",
            it.key(), file.string(),
            it->is_number() ? std::string("a number out of range")
                            : fmt::format("of type {}", it->type_name())));
    }
    return table;
}

// Assigning the held alternative itself keeps its JSON kind: a float 3 is written as 3.0 and so
// loads as a float again.
std::string TableToText(const Table& table) {
    Json json = Json::object();
    for (const auto& entry : table)
        std::visit([&json, &entry](const auto& held) { json[entry.first] = held; }, entry.second);
    return json.dump(2) + "\n";
}

}  // namespace

JsonPreferenceStore::JsonPreferenceStore(std::filesystem::path file, const RealClock* clock)
    : file_(std::move(file)), clock_(clock ? *clock : SteadyClockInstance()) {
    Load();
}

void JsonPreferenceStore::Load() {
    Files::ReadResult read = Files::Read(file_);
    if (read.status == Files::ReadResult::Status::Missing) return;  // first run
    // Set aside rather than left in place, since the next Flush would otherwise replace a file
    // whose contents were never loaded.
    if (read.status == Files::ReadResult::Status::Unreadable) return SetAside("cannot be read");
    const Json json = ParseJson(read.bytes);
    if (json.is_discarded())
        return SetAside(fmt::format("is not JSON nested at most {} deep", kMaxJsonDepth));
    if (!json.is_object()) return SetAside("is not a JSON object");
    bool dropped = false;
    Replace(TableFromJson(json, file_, dropped));
    if (dropped) MarkLostOnLoad();
}

void JsonPreferenceStore::SetAside(std::string_view why) {
    // Moving can fail as well; the message then says "not moved" and the store still starts empty.
    const std::optional<std::filesystem::path> aside = Files::SetAside(file_);
    Debug::LogError(fmt::format(
        "JsonPreferenceStore: '{}' {} (a preference file is a JSON object of ints, floats and "
        "strings); {}, starting with no preferences",
        file_.string(), why,
        aside ? fmt::format("kept as '{}'", aside->string()) : std::string("not moved")));
    MarkLostOnLoad();
}

void JsonPreferenceStore::Flush() {
    // A clean store returns without asking the clock. After a failure, calls before retryAt_ do
    // nothing, so this can be called often.
    if (IsDirty() && clock_.Now() >= retryAt_) FlushNow();
}

void JsonPreferenceStore::FlushNow() {
    if (!IsDirty()) return;
    std::string error;
    // Passing `error` keeps WriteAtomic from logging by itself, which would repeat the message at
    // each retry.
    if (Files::WriteAtomic(file_, TableToText(Values()), &error)) {
        MarkClean();
        // A nonzero delay means the previous attempt failed, so the recovery is logged once before
        // the reset.
        if (retryDelay_ > 0)
            Debug::Log(fmt::format("JsonPreferenceStore: preferences saved to '{}' again",
                                   file_.string()));
        retryDelay_ = 0;
        retryAt_ = 0;
        return;
    }
    if (retryDelay_ == 0)
        Debug::LogError(fmt::format(
            "JsonPreferenceStore: {}; retrying with a back-off, no further errors until it works",
            error));
    // Successive failures wait 1, 2, 4, 8, 16, then 32 seconds from there on. A failed direct call
    // to FlushNow lengthens the wait too.
    retryDelay_ =
        retryDelay_ == 0 ? kFirstRetrySeconds : std::min(2 * retryDelay_, kMaxRetrySeconds);
    // Counted from the end of the failed attempt: a first failure at 100 allows the next Flush to
    // write at 101, and a second one at 101 moves that to 103.
    retryAt_ = clock_.Now() + retryDelay_;
}

}  // namespace engine
