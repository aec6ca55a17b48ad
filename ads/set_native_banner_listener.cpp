/*
 * Turns each native-banner answer of the ad SDK into one TriggerRecordEvent call that joins a
 * fixed text with the matching event of this record. The two failure answers also append the SDK's
 * message to the text and hand code and message on as event arguments. WhiteBagSdk calls these
 * methods through the record that VantorAdManager keeps.
 */
#include "ads/set_native_banner_listener.h"

#include "ads/listener_record.h"

namespace game {

void SetNativeBannerListener::initSuccess() const {
    TriggerRecordEvent("orvanta---------------infor vantor nativebanner initSucess", InitSuccess);
}

void SetNativeBannerListener::onAdLoaded() const {
    TriggerRecordEvent("orvanta---------------infor vantor nativebanner onAdLoaded", OnAdLoaded);
}

void SetNativeBannerListener::onAdLoadedFailed(int code, const std::string& msg) const {
    TriggerRecordEvent("orvanta---------------infor vantor nativebanner onAdLoadedFailed " + msg,
                       OnAdLoadedFailed, code, msg);
}

void SetNativeBannerListener::onAdShowFailed(int code, const std::string& msg) const {
    TriggerRecordEvent("orvanta---------------infor vantor nativebanner onAdShowFailed " + msg,
                       OnAdShowFailed, code, msg);
}

void SetNativeBannerListener::onAdShow() const {
    TriggerRecordEvent("orvanta---------------infor vantor nativebanner onAdShowSuccess", OnAdShow);
}

void SetNativeBannerListener::onAdClicked() const {
    TriggerRecordEvent("orvanta---------------infor vantor nativebanner onAdClicked", OnAdClicked);
}

void SetNativeBannerListener::onAdClosed() const {
    TriggerRecordEvent("orvanta---------------infor vantor nativebanner onAdClosed", OnAdClosed);
}

// Names all seven events of the record. An event added to the class must be added here too, or its
// handlers are left out of the removal.
void SetNativeBannerListener::RemoveHandlersOf(const void* owner) {
    RemoveRecordHandlers(owner, InitSuccess, OnAdLoaded, OnAdLoadedFailed, OnAdShow, OnAdClosed,
                         OnAdClicked, OnAdShowFailed);
}

}  // namespace game
