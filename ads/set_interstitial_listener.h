// The ad SDK's interstitial answers. See listener_record.h for the common form of the records.
#pragma once

#include <string>
#include <string_view>

#include "common/prelude.h"
#include "engine/core/event.h"

namespace game {

class SetInterstitialListener {
public:
    static constexpr std::string_view TAG = "vantor SetInterstitialListener";

    Event<> InitSuccess;
    Event<> OnAdLoaded;
    Event<int, std::string> OnAdLoadedFailed;
    Event<int, std::string> OnAdShowFailed;
    Event<> OnAdShow;
    Event<> OnAdClick;
    Event<> OnAdClosed;
    Event<> OnCompleted;
    Event<> OnAdSkipped;
    Event<> OnVideoStart;
    Event<> OnVideoEnd;
    Event<int, std::string> onVideoError;

    void initSuccess() const;
    void onAdLoaded() const;
    void onAdLoadedFailed(int code, const std::string& msg) const;
    void onAdShow() const;
    void onShowFailed(int code, const std::string& msg) const;
    void onAdClosed() const;
    void onClick() const;
    void onCompleted() const;
    void onAdSkipped() const;
    void onAdVideoStart() const;
    void onAdVideoEnd() const;
    /// Logs its fixed line only; code and message still reach the event.
    void onAdVideoError(int code, const std::string& msg) const;

    void RemoveHandlersOf(const void* owner);
};

}  // namespace game
