/*
 * Turns JSON tables from the assets folder into settings for the level-end pages, and keeps going
 * when a table is missing or partly wrong. Reading a file yields an object in every case, empty on
 * failure, and the other functions pick keys out of it. Each lookup checks the type before
 * converting and otherwise returns the caller's fallback, so one bad entry costs only its own
 * setting.
 */
#include "scenes/level_end_settings.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "meta/rewards/unlock_system.h"
#include "scenes/level_builder.h"
#include "tournament/leader_board_system.h"
#include "tournament/leaderboard_layout_view.h"

namespace scenes {
namespace {

using namespace engine;
using game::RankRange;

// Whether `json` holds a T exactly: no float read as an int, no bool as a number.
template <typename T>
struct Holds {
    // This general case accepts anything, so a new value type needs its own specialisation or its
    // conversion runs unchecked.
    static bool In(const Json&) { return true; }  // a Json: the caller looks inside
};
template <>
struct Holds<int> {
    static bool In(const Json& json) { return JsonToInt32(json).has_value(); }
};
template <>
struct Holds<float> {
    // Whole numbers pass too, so a margin may be written as 10 or 10.5.
    static bool In(const Json& json) { return json.is_number(); }
};
template <>
struct Holds<bool> {
    static bool In(const Json& json) { return json.is_boolean(); }
};
template <>
struct Holds<std::string> {
    static bool In(const Json& json) { return json.is_string(); }
};
template <typename E>
struct Holds<std::vector<E>> {
    // Checks nested lists through the element's own Holds. One bad element rejects the whole list:
    // [[1, 3], [4, "x"]] fails as a list of int lists. An empty array passes.
    static bool In(const Json& json) {
        return json.is_array() &&
               std::all_of(json.begin(), json.end(), [](const Json& e) { return Holds<E>::In(e); });
    }
};

// A missing key gives the fallback silently, as tables may leave settings out; a key with an unfit
// value is logged with the file's name first.
template <typename T>
T Value(const AssetTable& table, const Json& json, const char* key, T fallback) {
    const auto found = json.find(key);
    if (found == json.end()) return fallback;
    if (!Holds<T>::In(*found)) {
        Debug::LogError(fmt::format("Level-end table {}: \"{}\" has the wrong type or range",
                                    table.file.string(), key));
        return fallback;
    }
    return found->get<T>();
}

template <typename T>
T Value(const AssetTable& table, const char* key, T fallback) {
    return Value(table, table.json, key, std::move(fallback));
}

// Takes exactly four numbers, in the order Color takes them and without clamping. Another count,
// such as [0.2, 0.8, 1], gives a fully transparent colour.
Color ColorOf(const AssetTable& table, const Json& json, const char* key) {
    const auto parts = Value<std::vector<float>>(table, json, key, {});
    if (parts.size() != 4) return Color{0, 0, 0, 0};
    return {parts[0], parts[1], parts[2], parts[3]};
}

// Keeps the pairs and drops inner lists of other lengths: [[1, 3], [7]] gives the single range 1,
// 3.
std::vector<RankRange> Ranges(const AssetTable& table, const Json& json, const char* key) {
    std::vector<RankRange> ranges;
    for (const auto& pair : Value<std::vector<std::vector<int>>>(table, json, key, {}))
        if (pair.size() == 2) ranges.emplace_back(pair[0], pair[1]);
    return ranges;
}

}  // namespace

AssetTable ReadAssetTable(const std::string& file) {
    AssetTable table{LevelBuilder::AssetsDir() / file, Json::object()};
    std::optional<Json> json = ReadJsonFile(table.file);
    if (json && json->is_object())
        table.json = std::move(*json);
    else
        Debug::LogError("Level-end table " + table.file.string() + " is missing or not an object");
    return table;
}

void ApplyRewardTable(game::UnlockSystem& page, const AssetTable& table) {
    // The page's present amounts are the fallback, so a table without the key leaves them
    // unchanged.
    page.RewardMoneys = Value<std::vector<int>>(table, "rewardMoneys", page.RewardMoneys);
}

std::vector<std::string> GemSprites(const AssetTable& table) {
    // An empty array in the table is a valid list and is returned as it is; the three coins stand
    // in only for a missing or unfit one.
    return Value<std::vector<std::string>>(table, "gemSprites", {"Coin", "Coin", "Coin"});
}

// Plain settings are overwritten but colours and medals are appended, so applying a table twice to
// one view would double those entries.
void ApplyLeaderboardTable(game::LeaderboardLayoutView& view, game::LeaderBoardSystem& system,
                           const AssetTable& table) {
    game::LeaderboardData& data = view.m_LeaderboardData;
    // The fallback's type also selects the check: 5 demands an integer, while 10.f below lets the
    // margin be any number.
    data.slotCount = Value(table, "slotCount", 5);
    data.playerSlotIndex = Value(table, "playerSlotIndex", 2);
    data.margin = Value(table, "margin", 10.f);
    data.LeaderboardRankData.playerStartRank = Value(table, "playerStartRank", 1000);
    for (const Json& entry : Value<Json>(table, "colorDatas", Json::array()))
        data.LeaderboardRankData.colorDatas.push_back(
            {Ranges(table, entry, "rankRanges"), ColorOf(table, entry, "backgroundColor"),
             ColorOf(table, entry, "rankBackgroundColor"),
             ColorOf(table, entry, "playerBackgroundColor"),
             ColorOf(table, entry, "playerRankBackgroundColor")});
    for (const Json& entry : Value<Json>(table, "medals", Json::array()))
        data.leaderboardMedalDatas.push_back(
            {Ranges(table, entry, "ranges"), Value<std::string>(table, entry, "sprite", "")});
    // Without an "animation" object this is empty, and each timing keeps the value the view
    // already has.
    const Json timing = Value<Json>(table, "animation", Json::object());
    game::LeaderboardAnimationData& animation = view.m_LeaderboardAnimationData;
    animation.playerUpScaleDuration =
        Value(table, timing, "playerUpScaleDuration", animation.playerUpScaleDuration);
    animation.playerUpScaleFactor =
        Value(table, timing, "playerUpScaleFactor", animation.playerUpScaleFactor);
    animation.playerDownScaleDuration =
        Value(table, timing, "playerDownScaleDuration", animation.playerDownScaleDuration);
    animation.duration = Value(table, timing, "duration", animation.duration);
    animation.waitingTime = Value(table, timing, "waitingTime", animation.waitingTime);
    view.m_PseudoPool.name = "PseudoPool";
    view.m_PseudoPool._strings = Value<std::vector<std::string>>(table, "pseudonyms", {});
    view.m_FlagPool.flags = Value<std::vector<std::string>>(table, "flags", {});
    view.showFlagIcons = Value(table, "showFlags", true);
    system.PlayerFlag = Value<std::string>(table, "playerFlag", "");
}

}  // namespace scenes
