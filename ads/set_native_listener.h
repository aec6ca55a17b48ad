// The ad SDK's native-ad answers; every event carries the placement tag first. See
// listener_record.h for the common form of the records.
#pragma once

#include <string>
#include <string_view>

#include "common/prelude.h"
#include "engine/core/event.h"

namespace game {

// VantorAdManager keeps one such record for all placements, not one for each tag, so handlers must
// tell placements apart by the first argument. With WhiteBagSdk that argument is "WhiteBag"
// whatever tag was requested.
class SetNativeListener {
public:
    static constexpr std::string_view TAG = "vantor SetNativeListener";

    Event<std::string> OnAdLoaded;
    // The arguments are tag, code and message; a WhiteBagSdk load failure arrives as "WhiteBag",
    // 1111 and its fixed message.
    Event<std::string, int, std::string> OnAdLoadedFailed;
    Event<std::string, int, std::string> OnAdShowFailed;
    Event<std::string> OnAdShow;
    Event<std::string> OnAdClosed;
    Event<std::string> OnAdClicked;
    Event<std::string> OnAdVideoStart;
    Event<std::string> OnAdVideoEnd;
    Event<std::string> OnRenderSuccess;
    Event<std::string> OnAdRenderFailed;

    // The answer methods are const because WhiteBagSdk calls them through a const reference to the
    // record.
    void onAdLoaded(const std::string& tag) const;
    void onAdLoadedFailed(const std::string& tag, int code, const std::string& msg) const;
    void onAdShowFailed(const std::string& tag, int code, const std::string& msg) const;
    void onAdShow(const std::string& tag) const;
    void onAdClicked(const std::string& tag) const;
    void onAdVideoStart(const std::string& tag) const;
    void onAdVideoEnd(const std::string& tag) const;
    void onAdClosed(const std::string& tag) const;
    void onRenderSuccess(const std::string& tag) const;
    void onAdRenderFailed(const std::string& tag) const;

    void RemoveHandlersOf(const void* owner);
};

}  // namespace game
