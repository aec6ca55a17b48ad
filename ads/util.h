// The ad layer's JSON and report helpers. Every JSON text is built by `contentJson`, so keys and
// values are escaped (bytes that are not UTF-8 become U+FFFD).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace game {

class Util {
public:
    /// String keys to string values, kept in insertion order.
    using Content = nlohmann::ordered_map<std::string, std::string>;

    /// Compact JSON object, e.g. {"ready":"0"}.
    static std::string contentJson(const Content& content);
    static Content readyDic(std::string_view readyvalue);
    /// Reports `eventName` with {"ready":"1"} or {"ready":"0"}.
    static void reportRewardEvent(std::string_view eventName, bool isready);
    /// An empty `sub_level` is left out.
    static void reportCustomEventNextlLevel(bool success, std::string_view level,
                                            std::string_view sub_level);
    static void reportCustomEventLevelCompleted(bool success, std::string_view level,
                                                std::string_view sub_level);
    /// Banner height for the screen width plus `padding`; a width that is not a number counts 0.
    static float bannerH(float padding);

private:
    static void reportLevelEvent(std::string_view eventName, std::string_view resultKey,
                                 bool success, std::string_view level, std::string_view sub_level);
};

}  // namespace game
