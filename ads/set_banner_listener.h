// The ad SDK's classic-banner answers. The core uses the native banner instead, so nothing makes
// one; the bridge still accepts it. See listener_record.h for the common form of the records.
#pragma once

#include <string>
#include <string_view>

#include "common/prelude.h"
#include "engine/core/event.h"

namespace game {

class SetBannerListener {
public:
    static constexpr std::string_view TAG = "vantor SetBannerListener";

    Event<> InitSuccess;
    Event<> OnAdLoaded;
    Event<int, std::string> OnAdLoadedFailed;
    Event<int, std::string> OnAdShowFailed;
    Event<> OnAdShow;
    Event<> OnAdClick;
    Event<> OnAdClosed;

    void initSuccess() const;
    void onAdLoaded() const;
    void onAdLoadedFailed(int code, const std::string& str) const;
    void onAdShow() const;
    void onShowFailed(int code, const std::string& str) const;
    void onAdClosed() const;
    void onClick() const;
};

}  // namespace game
