/*
 * Turns each interstitial answer into a log line and an event on the same record. The methods hold
 * no ad state and enforce no order between load, show and close; that is left to the handlers. An
 * owner that subscribed takes its handlers off through `RemoveHandlersOf`.
 */
#include "ads/set_interstitial_listener.h"

#include "ads/listener_record.h"

namespace game {

void SetInterstitialListener::initSuccess() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv initSuccess", InitSuccess);
}

void SetInterstitialListener::onAdLoaded() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onAdLoaded", OnAdLoaded);
}

void SetInterstitialListener::onAdLoadedFailed(int code, const std::string& msg) const {
    // The message is appended for the log and also passed on its own, so handlers receive it
    // without the log prefix.
    TriggerRecordEvent("kwtr ---------------infor vantor iv onAdLoadedFailed:" + msg,
                       OnAdLoadedFailed, code, msg);
}

void SetInterstitialListener::onAdShow() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onAdShow", OnAdShow);
}

void SetInterstitialListener::onShowFailed(int code, const std::string& msg) const {
    // `OnAdShowFailed` is separate from `OnAdLoadedFailed` though both carry an int and a string,
    // so mixing them up would compile and report a failed show as a failed load.
    TriggerRecordEvent("kwtr ---------------infor vantor iv onShowFailed errorMsg:" + msg,
                       OnAdShowFailed, code, msg);
}

void SetInterstitialListener::onAdClosed() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onAdClosed", OnAdClosed);
}

void SetInterstitialListener::onClick() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onClick", OnAdClick);
}

void SetInterstitialListener::onCompleted() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onCompleted", OnCompleted);
}

void SetInterstitialListener::onAdSkipped() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onAdSkipped", OnAdSkipped);
}

void SetInterstitialListener::onAdVideoStart() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onAdVideoStart", OnVideoStart);
}

void SetInterstitialListener::onAdVideoEnd() const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onAdVideoEnd", OnVideoEnd);
}

void SetInterstitialListener::onAdVideoError(int code, const std::string& msg) const {
    TriggerRecordEvent("kwtr ---------------infor vantor iv onAdVideoError", onVideoError, code,
                       msg);
}

void SetInterstitialListener::RemoveHandlersOf(const void* owner) {
    // The list names all twelve events of the record. An event added to the class must be added
    // here too, or its handlers would stay subscribed after their owner is gone.
    RemoveRecordHandlers(owner, InitSuccess, OnAdLoaded, OnAdLoadedFailed, OnAdShowFailed, OnAdShow,
                         OnAdClick, OnAdClosed, OnCompleted, OnAdSkipped, OnVideoStart, OnVideoEnd,
                         onVideoError);
}

}  // namespace game
