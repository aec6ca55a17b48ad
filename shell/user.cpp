/*
 * Converts the user record to JSON text and back. Writing builds an insertion-ordered object;
 * reading parses the text, then `ReadUser` hands the nested objects to `ReadProgress` and
 * `ReadConfig`, which fetch members by name through `Member`. A false from a reader travels up to
 * `ParseUser`, which then leaves the result at its initial `Invalid`.
 */
#include "shell/user.h"

#include <algorithm>
#include <cctype>

#include "engine/io/json.h"

namespace game {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Passing both end iterators makes names of different length unequal. The casts matter because
// `std::tolower` is undefined for negative char values, which bytes above 127 can be.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The value of member `name` (case-insensitive), or nullptr when absent.
const Json* Member(const Json& object, std::string_view name) {
    // When several names differ only in case, the first in iteration order wins. The result points
    // into `object` and must not outlive it.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name)) return &*it;
    return nullptr;
}

// Reads an optional int32 member; false when present with another type or out of range.
bool ReadInt(const Json& object, std::string_view name, int32_t& out) {
    const Json* value = Member(object, name);
    if (value == nullptr) {
        // Absence overwrites the struct's default: a `Progress` of {"Money":5} reads as Level 0
        // and MaxHealth 0, not 1 and 100.
        out = 0;
        return true;
    }
    const std::optional<int32_t> number = JsonToInt32(*value);
    if (!number) return false;
    out = *number;
    return true;
}

bool ReadBool(const Json& object, std::string_view name, bool& out) {
    const Json* value = Member(object, name);
    if (value == nullptr) {
        out = false;
        return true;
    }
    if (!value->is_boolean()) return false;
    out = value->get<bool>();
    return true;
}

// Reading stops at the first bad member, with the earlier ones already stored, so `progress` is
// meaningful only when this returns true.
bool ReadProgress(const Json& json, UserProgress& progress) {
    return json.is_object() && ReadInt(json, "Money", progress.Money) &&
           ReadInt(json, "XP", progress.XP) && ReadInt(json, "Level", progress.Level) &&
           ReadInt(json, "CurrnetHealth", progress.CurrnetHealth) &&
           ReadInt(json, "MaxHealth", progress.MaxHealth);
}

bool ReadConfig(const Json& json, UserConfig& config) {
    return json.is_object() && ReadBool(json, "Music", config.Music) &&
           ReadBool(json, "Vibration", config.Vibration);
}

bool ReadUser(const Json& json, User& user) {
    if (!json.is_object()) return false;
    // These defaults survive only for a `Progress` or `User_Config` that is absent or null. The
    // name does not keep its default: absent or null, it becomes empty rather than "Player".
    user = User::NewUser();
    if (const Json* name = Member(json, "UserName")) {
        if (name->is_string())
            user.UserName = name->get<std::string>();
        else if (!name->is_null())
            return false;
        else
            user.UserName.clear();
    } else {
        user.UserName.clear();
    }
    const Json* progress = Member(json, "Progress");
    if (progress != nullptr && !progress->is_null() && !ReadProgress(*progress, user.Progress))
        return false;
    const Json* config = Member(json, "User_Config");
    return config == nullptr || config->is_null() || ReadConfig(*config, user.User_Config);
}

}  // namespace

std::string ToJson(const User& user) {
    OrderedJson json;
    json["UserName"] = user.UserName;
    json["Progress"] = {{"Money", user.Progress.Money},
                        {"XP", user.Progress.XP},
                        {"Level", user.Progress.Level},
                        {"CurrnetHealth", user.Progress.CurrnetHealth},
                        {"MaxHealth", user.Progress.MaxHealth}};
    json["User_Config"] = {{"Music", user.User_Config.Music},
                           {"Vibration", user.User_Config.Vibration}};
    // An indent of -1 gives a single line without spaces. With `replace`, invalid UTF-8 in the
    // name is written as the replacement character; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

UserParseResult ParseUser(std::string_view text) {
    UserParseResult result;
    const Json json = engine::ParseJson(text);
    if (json.is_discarded()) return result;
    if (json.is_null()) {
        result.kind = UserParseResult::Kind::Null;
        return result;
    }
    // `result.user` may be partly filled when this fails, so callers must check `kind` before
    // using it.
    if (ReadUser(json, result.user)) result.kind = UserParseResult::Kind::Record;
    return result;
}

}  // namespace game
