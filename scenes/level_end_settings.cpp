/*
 * Reads JSON tables from the assets folder and copies their values into the game's components.
 * ReadAssetTable hands back an object even for a missing or broken file, and Value then resolves
 * one key at a time, so a bad entry costs that one setting and the others still apply.
 */
#include "scenes/level_end_settings.h"

#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "meta/rewards/unlock_system.h"
#include "scenes/level_builder.h"
#include "tournament/leader_board_system.h"
#include "tournament/leaderboard_layout_view.h"

namespace scenes {
namespace {

using namespace engine;
using game::RankRange;

// Types checked for range before conversion, because the JSON library's get casts a number to int
// without testing that it fits. A new int container read through Value has to be listed here.
template <typename T>
constexpr bool kHoldsInts = std::is_same_v<T, int> || std::is_same_v<T, std::vector<int>> ||
                            std::is_same_v<T, std::vector<std::vector<int>>>;

// Where T is deduced from the fallback, the literal's type matters: margin passes 10.f, and a
// plain 10 would read 12.5 as 12. On a table that is not an object, find returns end and the
// fallback is used.
template <typename T>
T Value(const Json& table, const char* key, T fallback) {
    const auto found = table.find(key);
    if (found == table.end()) return fallback;
    if (kHoldsInts<T> && !JsonFloatsFitInt32(*found)) {
        Debug::LogError(std::string("Level-end table: \"") + key + "\" is out of range");
        return fallback;
    }
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        Debug::LogError(std::string("Level-end table: \"") + key + "\" has the wrong type");
        return fallback;
    }
}

// Needs exactly four numbers; a list of three gives fully transparent black, not an opaque colour.
Color ColorOf(const Json& table, const char* key) {
    const auto parts = Value<std::vector<float>>(table, key, {});
    if (parts.size() != 4) return Color{0, 0, 0, 0};
    return {parts[0], parts[1], parts[2], parts[3]};
}

// Lists of a length other than two are skipped: [[1, 3], [4], [5, 9]] gives two ranges. A value of
// the wrong type inside a pair fails the whole conversion instead and gives none.
std::vector<RankRange> Ranges(const Json& table, const char* key) {
    std::vector<RankRange> ranges;
    for (const auto& pair : Value<std::vector<std::vector<int>>>(table, key, {}))
        if (pair.size() == 2) ranges.emplace_back(pair[0], pair[1]);
    return ranges;
}

}  // namespace

Json ReadAssetTable(const std::string& file) {
    const auto path = LevelBuilder::AssetsDir() / file;
    const auto text = Files::ReadAll(path);
    // With exceptions off, broken text parses to a discarded value, which fails the object test
    // just as the null for an unread file does.
    Json json = text ? Json::parse(*text, nullptr, false) : Json();
    if (json.is_object()) return json;
    Debug::LogError("Level-end table " + path.string() + " is missing or not an object");
    return Json::object();
}

void ApplyRewardTable(game::UnlockSystem& page, const Json& table) {
    page.RewardMoneys = Value<std::vector<int>>(table, "rewardMoneys", page.RewardMoneys);
}

std::vector<std::string> GemSprites(const Json& table) {
    return Value<std::vector<std::string>>(table, "gemSprites", {"Coin", "Coin", "Coin"});
}

void ApplyLeaderboardTable(game::LeaderboardLayoutView& view, game::LeaderBoardSystem& system,
                           const Json& table) {
    game::LeaderboardData& data = view.m_LeaderboardData;
    data.slotCount = Value(table, "slotCount", 5);
    data.playerSlotIndex = Value(table, "playerSlotIndex", 2);
    data.margin = Value(table, "margin", 10.f);
    data.LeaderboardRankData.playerStartRank = Value(table, "playerStartRank", 1000);
    // Entries are appended, not replaced, so a second call on the same view would double the
    // colours and medals.
    for (const Json& entry : Value<Json>(table, "colorDatas", Json::array()))
        data.LeaderboardRankData.colorDatas.push_back(
            {Ranges(entry, "rankRanges"), ColorOf(entry, "backgroundColor"),
             ColorOf(entry, "rankBackgroundColor"), ColorOf(entry, "playerBackgroundColor"),
             ColorOf(entry, "playerRankBackgroundColor")});
    for (const Json& entry : Value<Json>(table, "medals", Json::array()))
        data.leaderboardMedalDatas.push_back(
            {Ranges(entry, "ranges"), Value<std::string>(entry, "sprite", "")});
    // Without an "animation" object each timing keeps the value the component already holds,
    // unlike the layout numbers above, whose defaults are written here.
    const Json timing = Value<Json>(table, "animation", Json::object());
    game::LeaderboardAnimationData& animation = view.m_LeaderboardAnimationData;
    animation.playerUpScaleDuration =
        Value(timing, "playerUpScaleDuration", animation.playerUpScaleDuration);
    animation.playerUpScaleFactor =
        Value(timing, "playerUpScaleFactor", animation.playerUpScaleFactor);
    animation.playerDownScaleDuration =
        Value(timing, "playerDownScaleDuration", animation.playerDownScaleDuration);
    animation.duration = Value(timing, "duration", animation.duration);
    animation.waitingTime = Value(timing, "waitingTime", animation.waitingTime);
    view.m_PseudoPool.name = "PseudoPool";
    view.m_PseudoPool._strings = Value<std::vector<std::string>>(table, "pseudonyms", {});
    view.m_FlagPool.flags = Value<std::vector<std::string>>(table, "flags", {});
    view.showFlagIcons = Value(table, "showFlags", true);
    system.PlayerFlag = Value<std::string>(table, "playerFlag", "");
}

}  // namespace scenes
