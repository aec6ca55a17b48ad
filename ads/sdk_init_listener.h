// The ad SDK's set-up answer. See listener_record.h for the common form of the records.
#pragma once

#include <string>
#include <string_view>

#include "common/prelude.h"
#include "engine/core/event.h"

namespace game {

class SdkInitListener {
public:
    static constexpr std::string_view TAG = "SdkInitListener";

    /// channel, thirdAppId, thirdAppKey, splashId, bannerId, nativeId, interstitialId, rewardId,
    /// umeng_appkey, reyun_appkey, faxing_appid.
    Event<std::string, std::string, std::string, std::string, std::string, std::string, std::string,
          std::string, std::string, std::string, std::string>
        InitSuccess;
    Event<std::string> InitFailed;

    void initSuccess(const std::string& channel, const std::string& thirdAppId,
                     const std::string& thirdAppKey, const std::string& splashId,
                     const std::string& bannerId, const std::string& nativeId,
                     const std::string& interstitialId, const std::string& rewardId,
                     const std::string& umeng_appkey, const std::string& reyun_appkey,
                     const std::string& faxing_appid) const;
    void initFailed(const std::string& msg) const;

    void RemoveHandlersOf(const void* owner);
};

}  // namespace game
