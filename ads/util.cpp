/*
 * Builds small JSON objects and hands them to VantorAdManager::reportCustomEvent, and works out
 * the banner height from the screen width. The public level reports differ only in event name and
 * result key; both go through reportLevelEvent, which fills the object.
 */
#include "ads/util.h"

#include <charconv>

#include "ads/event_string.h"
#include "ads/vantor_ad_manager.h"
#include "common/prelude.h"
#include "engine/core/log.h"

namespace game {

std::string Util::contentJson(const Content& content) {
    // Starting from an explicit object makes empty content give {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : content) object[key] = value;
    // An indent of -1 puts everything on one line, and false keeps non-ASCII text as UTF-8.
    // Without the replace handler, dump would throw on invalid UTF-8.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Util::Content Util::readyDic(std::string_view readyvalue) {
    Content content;
    content.emplace("ready", std::string(readyvalue));
    return content;
}

void Util::reportRewardEvent(std::string_view eventName, bool isready) {
    VantorAdManager::reportCustomEvent(eventName, contentJson(readyDic(isready ? "1" : "0")));
}

void Util::reportCustomEventNextlLevel(bool success, std::string_view level,
                                       std::string_view sub_level) {
    reportLevelEvent(EventString::click_next_level, EventString::click_result, success, level,
                     sub_level);
}

void Util::reportCustomEventLevelCompleted(bool success, std::string_view level,
                                           std::string_view sub_level) {
    reportLevelEvent(EventString::level_completed, EventString::level_result, success, level,
                     sub_level);
}

void Util::reportLevelEvent(std::string_view eventName, std::string_view resultKey, bool success,
                            std::string_view level, std::string_view sub_level) {
    Content content;
    // Insertion order sets the JSON order: result, level, then the sub-level if there is one.
    content.emplace(std::string(resultKey), success ? "1" : "0");
    content.emplace(std::string(EventString::level), std::string(level));
    if (!sub_level.empty())
        content.emplace(std::string(EventString::sub_level), std::string(sub_level));
    VantorAdManager::reportCustomEvent(eventName, contentJson(content));
}

float Util::bannerH(float padding) {
    const std::string text = VantorAdManager::getScreenWidth();
    int width = 0;
    // The width stays 0 if parsing fails; "1080" gives 1080.
    std::from_chars(text.data(), text.data() + text.size(), width);
    Debug::LogError(fmt::format("bannerH width{}", width));
    // A width of 1080 and padding of 10 give 170.64 + 10 = 180.64.
    const float height = 158.f / 1000.f * static_cast<float>(width) + padding;
    Debug::LogError(fmt::format("bannerH{}", height));
    return height;
}

}  // namespace game
