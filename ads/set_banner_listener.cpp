/*
 * Turns each classic-banner answer into a log line and the matching event, passing any code and
 * message on unchanged. The methods keep no state between calls, so nothing here checks that a
 * load came before a show.
 */
#include "ads/set_banner_listener.h"

#include "ads/listener_record.h"

namespace game {

void SetBannerListener::initSuccess() const {
    TriggerRecordEvent("kwtr ---------------call vantor banner initSuccess", InitSuccess);
}

void SetBannerListener::onAdLoaded() const {
    TriggerRecordEvent("kwtr ---------------call vantor banner onAdLoaded", OnAdLoaded);
}

void SetBannerListener::onAdLoadedFailed(int code, const std::string& str) const {
    // Only the text joins the log line: code 5 with "no fill" logs a line ending
    // "onAdLoadedFailed:no fill", while handlers get both 5 and "no fill".
    TriggerRecordEvent("kwtr ---------------call vantor banner onAdLoadedFailed:" + str,
                       OnAdLoadedFailed, code, str);
}

void SetBannerListener::onAdShow() const {
    TriggerRecordEvent("kwtr ---------------call vantor banner onAdShow", OnAdShow);
}

void SetBannerListener::onShowFailed(int code, const std::string& str) const {
    TriggerRecordEvent("kwtr ---------------call vantor banner onShowFailed " + str, OnAdShowFailed,
                       code, str);
}

void SetBannerListener::onAdClosed() const {
    TriggerRecordEvent("kwtr ---------------call vantor banner onAdClosed", OnAdClosed);
}

void SetBannerListener::onClick() const {
    TriggerRecordEvent("kwtr ---------------call vantor banner onClick", OnAdClick);
}

}  // namespace game
