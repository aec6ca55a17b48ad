// `AdSdk`: the native ad SDK seen from the bridge (`VantorAdManager`).
//
// The bridge keeps the listener records it is handed and then calls the SDK; the SDK answers by
// calling the triggers of the records the bridge keeps (VantorAdManager::m_Set...Listener), on any
// thread and at any later time. Every operation defaults to doing nothing and reporting nothing
// ready, so an implementation overrides only what it answers. The shipped implementation is
// `WhiteBagSdk`; tests install their own with `VantorAdManager::SetSdk`.
#pragma once

#include <optional>
#include <string>

namespace game {

/// Placement of a classic banner (the SDK's own units).
struct BannerLayout {
    int gravity = 0;
    int margeTop = 0;
    int margeBotom = 0;
    int margeLeft = 0;
    int margeRight = 0;
};

/// Placement of a native banner (the SDK's own units).
struct NativeBannerLayout {
    int gravity = 0;
    int type = 0;
    int width = 0;
    int height = 0;
    int margeTop = 0;
    int margeBotom = 0;
    int margeLeft = 0;
    int margeRight = 0;
};

/// Placement of a positioned native ad (the SDK's own units; -1 lets the SDK choose a size).
struct NativeLayout {
    int width = -1;
    int height = -1;
    double gravity = 0.0;
    int margeTop = 0;
    int margeBotom = 0;
    int margeLeft = 0;
    int margeRight = 0;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;

    /// Answers through m_SdkListener and m_SetSplashListener.
    virtual void isSdkInit() {}

    virtual void initNativeBanner(const std::optional<NativeBannerLayout>& /*layout*/) {}
    virtual void loadNativeBanner() {}
    virtual void showNativeBanner() {}
    virtual void hideNativeBanner() {}
    virtual void destoryNativeBanner() {}
    virtual bool isNativeBannerReady() { return false; }

    virtual void initBanner(const std::optional<BannerLayout>& /*layout*/) {}
    virtual void loadBanner() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void destoryBanner() {}
    virtual bool isBannerReady() { return false; }

    virtual void initReward() {}
    virtual void loadReward() {}
    virtual void showReward() {}
    virtual bool isRewardReady() { return false; }
    virtual void destoryReward() {}

    /// `layout` is empty for a full-screen native ad.
    virtual void loadNative(const std::string& /*tag*/,
                            const std::optional<NativeLayout>& /*layout*/) {}
    virtual void showNative(const std::string& /*tag*/) {}
    virtual bool isNativeReady(const std::string& /*tag*/) { return false; }
    virtual void destoryNative(const std::string& /*tag*/) {}

    virtual void initInterstitial() {}
    virtual void loadInterstitial() {}
    virtual void showInterstitial() {}
    virtual bool isInterstitialReady() { return false; }
    virtual void destoryInterstitial() {}
    virtual void closeInterstitial() {}
};

}  // namespace game
