// `VantorAdManager`: the bridge between the ad core and the native ad SDK.
//
// Static operations only. Each operation that takes a listener record keeps it (replacing the one
// of its kind kept before) and then asks the SDK (`AdSdk`); the SDK answers later through the
// kept records, so an answer reaches the record kept last. The shipped SDK is the white package
// (`WhiteBagSdk`): set-up succeeds at once, nothing is ever ready, every load and show fails 1 s
// later. Custom events are only logged. Main thread only, like the SDK calls behind it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/qv_splash_listener.h"
#include "ads/sdk_init_listener.h"
#include "ads/set_banner_listener.h"
#include "ads/set_interstitial_listener.h"
#include "ads/set_native_banner_listener.h"
#include "ads/set_native_listener.h"
#include "ads/set_reward_listener.h"
#include "common/static_state.h"

namespace game {

class AdSdk;

class VantorAdManager {
public:
    VantorAdManager() = delete;

    static inline std::shared_ptr<SdkInitListener> m_SdkListener;
    static inline std::shared_ptr<SetRewardListener> m_SetRewardListener;
    static inline std::shared_ptr<SetNativeBannerListener> m_SetNativeBannerListener;
    static inline std::shared_ptr<SetBannerListener> m_SetBannerListener;
    static inline std::shared_ptr<SetInterstitialListener> m_SetInterstitialListener;
    static inline std::shared_ptr<QvSplashListener> m_SetSplashListener;
    static inline std::shared_ptr<SetNativeListener> m_SetNativeListener;

    /// Installs the SDK the bridge calls (not owned; it must outlive its installation). nullptr
    /// restores the white package.
    static void SetSdk(AdSdk* sdk);

    static void isSdkInit(std::shared_ptr<SdkInitListener> sdkInitListener,
                          std::shared_ptr<QvSplashListener> msSplashListener);

    static void initNativeBanner(std::shared_ptr<SetNativeBannerListener> setNativeBannerListener);
    static void initNativeBanner(int gravity, int type, int width, int height, int margeTop,
                                 int margeBotom, int margeLeft, int margeRight,
                                 std::shared_ptr<SetNativeBannerListener> setNativeBannerListener);
    static void loadNativeBanner();
    static void showNativeBanner();
    static void hideNativeBanner();
    static void destoryNativeBanner();
    static bool isNativeBannerReady();

    static void initBanner(std::shared_ptr<SetBannerListener> setBannerListener);
    static void initBanner(int gravity, int margeTop, int margeBotom, int margeLeft, int margeRight,
                           std::shared_ptr<SetBannerListener> setBannerListener);
    static void loadBanner();
    static void showBanner();
    static void hideBanner();
    static void destoryBanner();
    static bool isBannerReady();

    static void initReward(std::shared_ptr<SetRewardListener> setRewardListener);
    static void loadReward();
    static void showReward();
    static bool isRewardReady();
    static void destoryReward();

    static void loadNative(const std::string& tag,
                           std::shared_ptr<SetNativeListener> setNativeListener);
    static void loadNative(const std::string& tag, int width, int height, double gravity,
                           int margeTop, int margeBotom, int margeLeft, int margeRight,
                           std::shared_ptr<SetNativeListener> setNativeListener);
    static void showNative(const std::string& tag);
    static bool isNativeReady(const std::string& tag);
    static void destoryNative(const std::string& tag);

    static void initInterstitial(std::shared_ptr<SetInterstitialListener> setInterstitialListener);
    static void loadInterstitial();
    static void showInterstitial();
    static bool isInterstitialReady();
    static void destoryInterstitial();
    static void closeInterstitial();

    /// Writes one log line; nothing is sent.
    static void reportCustomEvent(std::string_view eventKey, std::string_view eventJsonStr);

    /// The screen in pixels as decimal text: the UI reference resolution, 1080 x 1920 portrait,
    /// until the engine reports a real screen.
    static std::string getScreenWidth();
    static std::string getScreenHeight();

private:
    static AdSdk& Sdk();

    static inline AdSdk* sdk_ = nullptr;
    static inline const bool resetListed_ = StaticState::Add([] {
        m_SdkListener = nullptr;
        m_SetRewardListener = nullptr;
        m_SetNativeBannerListener = nullptr;
        m_SetBannerListener = nullptr;
        m_SetInterstitialListener = nullptr;
        m_SetSplashListener = nullptr;
        m_SetNativeListener = nullptr;
        sdk_ = nullptr;
    });
};

}  // namespace game
