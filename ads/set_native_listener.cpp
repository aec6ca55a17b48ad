/*
 * Forwards each native-ad answer to TriggerRecordEvent together with the placement tag, so one
 * record can serve several placements. The tag goes only into the event arguments; the texts do
 * not contain it. Load and show failures add the SDK's message to the text and pass tag, code and
 * message on in that order.
 */
#include "ads/set_native_listener.h"

#include "ads/listener_record.h"

namespace game {

void SetNativeListener::onAdLoaded(const std::string& tag) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onAdLoaded", OnAdLoaded, tag);
}

void SetNativeListener::onAdLoadedFailed(const std::string& tag, int code,
                                         const std::string& msg) const {
    // The text shows only the message; a handler that needs the code or the tag gets them from the
    // event arguments.
    TriggerRecordEvent("orvanta---------------infor vantor native onAdLoadedFailed " + msg,
                       OnAdLoadedFailed, tag, code, msg);
}

void SetNativeListener::onAdShowFailed(const std::string& tag, int code,
                                       const std::string& msg) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onAdShowFailed " + msg,
                       OnAdShowFailed, tag, code, msg);
}

void SetNativeListener::onAdShow(const std::string& tag) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onAdShowSuccess", OnAdShow, tag);
}

void SetNativeListener::onAdClicked(const std::string& tag) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onAdClicked", OnAdClicked, tag);
}

void SetNativeListener::onAdVideoStart(const std::string& tag) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onAdVideoStart", OnAdVideoStart,
                       tag);
}

void SetNativeListener::onAdVideoEnd(const std::string& tag) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onAdVideoEnd", OnAdVideoEnd, tag);
}

void SetNativeListener::onAdClosed(const std::string& tag) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onAdClosed", OnAdClosed, tag);
}

void SetNativeListener::onRenderSuccess(const std::string& tag) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onRenderSuccess", OnRenderSuccess,
                       tag);
}

// Unlike the load and show failures, a render failure brings no code or message, so handlers learn
// only which tag it concerns.
void SetNativeListener::onAdRenderFailed(const std::string& tag) const {
    TriggerRecordEvent("orvanta---------------infor vantor native onAdRenderFailed",
                       OnAdRenderFailed, tag);
}

// The list must name every event of the class, now ten. The order differs from the declarations,
// so compare by name when adding one.
void SetNativeListener::RemoveHandlersOf(const void* owner) {
    RemoveRecordHandlers(owner, OnAdLoaded, OnAdLoadedFailed, OnAdShowFailed, OnAdShow, OnAdClosed,
                         OnAdClicked, OnAdVideoStart, OnAdVideoEnd, OnRenderSuccess,
                         OnAdRenderFailed);
}

}  // namespace game
