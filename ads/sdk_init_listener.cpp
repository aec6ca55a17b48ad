/*
 * Turns the SDK's set-up answer into one of two events, success with its eleven values or failure
 * with a message, and lets an owner take its handlers off both.
 */
#include "ads/sdk_init_listener.h"

#include "ads/listener_record.h"

namespace game {

void SdkInitListener::initSuccess(const std::string& channel, const std::string& thirdAppId,
                                  const std::string& thirdAppKey, const std::string& splashId,
                                  const std::string& bannerId, const std::string& nativeId,
                                  const std::string& interstitialId, const std::string& rewardId,
                                  const std::string& umeng_appkey, const std::string& reyun_appkey,
                                  const std::string& faxing_appid) const {
    // The eleven values are all strings, so a swapped pair would still compile and reach handlers
    // under the wrong names; keep this order equal to that of the `InitSuccess` parameters.
    TriggerRecordEvent("kwtr ---------------call vantor sdkinit initSuccess", InitSuccess, channel,
                       thirdAppId, thirdAppKey, splashId, bannerId, nativeId, interstitialId,
                       rewardId, umeng_appkey, reyun_appkey, faxing_appid);
}

void SdkInitListener::initFailed(const std::string& msg) const {
    TriggerRecordEvent("kwtr ---------------call vantor sdkinit initFailed", InitFailed, msg);
}

void SdkInitListener::RemoveHandlersOf(const void* owner) {
    RemoveRecordHandlers(owner, InitSuccess, InitFailed);
}

}  // namespace game
