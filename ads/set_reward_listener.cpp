/*
 * Passes each rewarded-video answer to TriggerRecordEvent with a fixed text and the matching event
 * of this record. Every answer is handled alone: the record keeps no state between them and
 * enforces no order, so handlers must combine loading, playing, reward and closing themselves.
 * Answers about a failure also carry a code and a message.
 */
#include "ads/set_reward_listener.h"

#include "ads/listener_record.h"

namespace game {

void SetRewardListener::initSuccess() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv initSuccess", InitSuccess);
}

void SetRewardListener::onAdLoaded() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onAdLoaded", OnAdLoaded);
}

void SetRewardListener::onAdLoadedFailed(int code, const std::string& msg) const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onAdLoadedFailed " + msg,
                       OnAdLoadedFailed, code, msg);
}

void SetRewardListener::onAdShow() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onAdShow", OnAdShow);
}

// The method is named onShowFailed but the event is OnAdShowFailed; WhiteBagSdk calls this one
// when a show is requested.
void SetRewardListener::onShowFailed(int code, const std::string& msg) const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onShowFailed " + msg, OnAdShowFailed,
                       code, msg);
}

void SetRewardListener::onAdClosed() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onAdClosed", OnAdClosed);
}

// Raises OnAdClick, whereas the native records name their click event OnAdClicked.
void SetRewardListener::onClick() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onClick", OnAdClick);
}

void SetRewardListener::onAdSkipped() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onAdSkipped", OnAdSkipped);
}

// The reward has its own answer and is not derived from the end of the video or from closing, so
// neither of those raises OnAdReward.
void SetRewardListener::onAdReward() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onAdReward", OnAdReward);
}

void SetRewardListener::onVideoPlayStart() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onVideoPlayStart", OnVideoPlayStart);
}

void SetRewardListener::onVideoPlayEnd() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onVideoPlayEnd", OnVideoPlayEnd);
}

void SetRewardListener::onVideoPlayError(int code, const std::string& msg) const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onVideoPlayError " + msg,
                       OnVideoPlayError, code, msg);
}

void SetRewardListener::onLandingPageOpen() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onLandingPageOpen", OnLandingPageOpen);
}

void SetRewardListener::onLandingPageClose() const {
    TriggerRecordEvent("kwtr ---------------infor vantor rv onLandingPageClose",
                       OnLandingPageClose);
}

// All fourteen events are listed by hand. One that is missing here would keep the owner's handlers
// after the owner has asked for their removal.
void SetRewardListener::RemoveHandlersOf(const void* owner) {
    RemoveRecordHandlers(owner, InitSuccess, OnAdLoaded, OnAdLoadedFailed, OnAdShowFailed, OnAdShow,
                         OnAdClick, OnAdClosed, OnAdSkipped, OnAdReward, OnVideoPlayStart,
                         OnVideoPlayEnd, OnVideoPlayError, OnLandingPageOpen, OnLandingPageClose);
}

}  // namespace game
