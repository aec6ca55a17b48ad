// The ad SDK's native-banner answers. See listener_record.h for the common form of the records.
#pragma once

#include <string>
#include <string_view>

#include "common/prelude.h"
#include "engine/core/event.h"

namespace game {

class SetNativeBannerListener {
public:
    static constexpr std::string_view TAG = "vantor SetNativeBannerListener";

    Event<> InitSuccess;
    Event<> OnAdLoaded;
    Event<int, std::string> OnAdLoadedFailed;
    Event<> OnAdShow;
    Event<> OnAdClosed;
    Event<> OnAdClicked;
    Event<int, std::string> OnAdShowFailed;

    void initSuccess() const;
    void onAdLoaded() const;
    void onAdLoadedFailed(int code, const std::string& msg) const;
    void onAdShowFailed(int code, const std::string& msg) const;
    void onAdShow() const;
    void onAdClicked() const;
    void onAdClosed() const;

    void RemoveHandlersOf(const void* owner);
};

}  // namespace game
