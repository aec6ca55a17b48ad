// The ad SDK's rewarded-video answers. See listener_record.h for the common form of the records.
#pragma once

#include <string>
#include <string_view>

#include "common/prelude.h"
#include "engine/core/event.h"

namespace game {

// Holds events only and remembers no outcome. A handler that must know at closing time whether a
// reward was given has to store that itself when OnAdReward is raised.
class SetRewardListener {
public:
    // The text says QvRewardListener, not the class name, so a search for SetRewardListener does
    // not find uses of this value.
    static constexpr std::string_view TAG = "vantor QvRewardListener";

    Event<> InitSuccess;
    Event<> OnAdLoaded;
    Event<int, std::string> OnAdLoadedFailed;
    // Raised by onShowFailed; the other failure methods share their event's name apart from the
    // first letter.
    Event<int, std::string> OnAdShowFailed;
    Event<> OnAdShow;
    Event<> OnAdClick;
    Event<> OnAdClosed;
    Event<> OnAdSkipped;
    Event<> OnAdReward;
    Event<> OnVideoPlayStart;
    Event<> OnVideoPlayEnd;
    Event<int, std::string> OnVideoPlayError;
    Event<> OnLandingPageOpen;
    Event<> OnLandingPageClose;

    void initSuccess() const;
    void onAdLoaded() const;
    void onAdLoadedFailed(int code, const std::string& msg) const;
    void onAdShow() const;
    void onShowFailed(int code, const std::string& msg) const;
    void onAdClosed() const;
    void onClick() const;
    void onAdSkipped() const;
    void onAdReward() const;
    void onVideoPlayStart() const;
    void onVideoPlayEnd() const;
    void onVideoPlayError(int code, const std::string& msg) const;
    void onLandingPageOpen() const;
    void onLandingPageClose() const;

    void RemoveHandlersOf(const void* owner);
};

}  // namespace game
