/*
 * Forwards the ad core's calls to whichever SDK Sdk() picks at that moment and keeps the listener
 * records in static slots, one for each ad kind. Only the set-up calls and loadNative fill a slot;
 * the other load and show calls rely on the record stored before. Custom reports and the screen
 * size are handled here without the SDK.
 */
#include "ads/vantor_ad_manager.h"

#include "ads/ad_sdk.h"
#include "ads/white_bag_sdk.h"
#include "engine/core/log.h"

namespace game {
namespace {

// Util::bannerH derives its height from this width, so changing it also changes the banner: 1080
// gives 170.64 before padding.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

}  // namespace

// The kept records are not touched. WhiteBagSdk answers still waiting when the SDK is switched
// also arrive, because they read the record slots and not sdk_.
void VantorAdManager::SetSdk(AdSdk* sdk) {
    sdk_ = sdk;
}

// The choice is made anew on each call, so SetSdk takes effect with the next operation. The
// fallback is a function-local static, built on the first call and kept until the program ends.
AdSdk& VantorAdManager::Sdk() {
    static WhiteBagSdk whiteBag;
    return sdk_ != nullptr ? *sdk_ : whiteBag;
}

void VantorAdManager::isSdkInit(std::shared_ptr<SdkInitListener> sdkInitListener,
                                std::shared_ptr<QvSplashListener> msSplashListener) {
    // Both records must be stored before the SDK is called. WhiteBagSdk answers inside isSdkInit,
    // so storing them afterwards would send the answers to the earlier records or to none.
    m_SdkListener = std::move(sdkInitListener);
    m_SetSplashListener = std::move(msSplashListener);
    Sdk().isSdkInit();
}

void VantorAdManager::initNativeBanner(
    std::shared_ptr<SetNativeBannerListener> setNativeBannerListener) {
    m_SetNativeBannerListener = std::move(setNativeBannerListener);
    // nullopt tells the SDK that the caller gave no layout; the overload below passes one. Both
    // fill the same slot, so the later call decides who gets the answers.
    Sdk().initNativeBanner(std::nullopt);
}

void VantorAdManager::initNativeBanner(
    int gravity, int type, int width, int height, int margeTop, int margeBotom, int margeLeft,
    int margeRight, std::shared_ptr<SetNativeBannerListener> setNativeBannerListener) {
    m_SetNativeBannerListener = std::move(setNativeBannerListener);
    // The values are matched by position and all are int, so two swapped ones would still compile.
    Sdk().initNativeBanner(NativeBannerLayout{gravity, type, width, height, margeTop, margeBotom,
                                              margeLeft, margeRight});
}

void VantorAdManager::loadNativeBanner() {
    Sdk().loadNativeBanner();
}
void VantorAdManager::showNativeBanner() {
    Sdk().showNativeBanner();
}
void VantorAdManager::hideNativeBanner() {
    Sdk().hideNativeBanner();
}
// The record stays in its slot after this call, so an answer that is still pending can reach its
// handlers.
void VantorAdManager::destoryNativeBanner() {
    Sdk().destoryNativeBanner();
}
bool VantorAdManager::isNativeBannerReady() {
    return Sdk().isNativeBannerReady();
}

void VantorAdManager::initBanner(std::shared_ptr<SetBannerListener> setBannerListener) {
    m_SetBannerListener = std::move(setBannerListener);
    Sdk().initBanner(std::nullopt);
}

void VantorAdManager::initBanner(int gravity, int margeTop, int margeBotom, int margeLeft,
                                 int margeRight,
                                 std::shared_ptr<SetBannerListener> setBannerListener) {
    m_SetBannerListener = std::move(setBannerListener);
    Sdk().initBanner(BannerLayout{gravity, margeTop, margeBotom, margeLeft, margeRight});
}

void VantorAdManager::loadBanner() {
    Sdk().loadBanner();
}
void VantorAdManager::showBanner() {
    Sdk().showBanner();
}
void VantorAdManager::hideBanner() {
    Sdk().hideBanner();
}
void VantorAdManager::destoryBanner() {
    Sdk().destoryBanner();
}
bool VantorAdManager::isBannerReady() {
    return Sdk().isBannerReady();
}

void VantorAdManager::initReward(std::shared_ptr<SetRewardListener> setRewardListener) {
    m_SetRewardListener = std::move(setRewardListener);
    Sdk().initReward();
}

// Takes no record: the answer goes to the one given to initReward. If none is kept, WhiteBagSdk
// drops the answer and the caller hears nothing.
void VantorAdManager::loadReward() {
    Sdk().loadReward();
}
void VantorAdManager::showReward() {
    Sdk().showReward();
}
bool VantorAdManager::isRewardReady() {
    return Sdk().isRewardReady();
}
void VantorAdManager::destoryReward() {
    Sdk().destoryReward();
}

void VantorAdManager::loadNative(const std::string& tag,
                                 std::shared_ptr<SetNativeListener> setNativeListener) {
    // One slot serves all tags. With WhiteBagSdk, if tag "a" is loaded with record A at 0 s and
    // tag "b" with record B at 0.5 s, both failures, at 1 s and 1.5 s, reach B.
    m_SetNativeListener = std::move(setNativeListener);
    Sdk().loadNative(tag, std::nullopt);
}

void VantorAdManager::loadNative(const std::string& tag, int width, int height, double gravity,
                                 int margeTop, int margeBotom, int margeLeft, int margeRight,
                                 std::shared_ptr<SetNativeListener> setNativeListener) {
    m_SetNativeListener = std::move(setNativeListener);
    Sdk().loadNative(
        tag, NativeLayout{width, height, gravity, margeTop, margeBotom, margeLeft, margeRight});
}

// Uses the record from the latest loadNative, even if that call was for another tag.
void VantorAdManager::showNative(const std::string& tag) {
    Sdk().showNative(tag);
}
bool VantorAdManager::isNativeReady(const std::string& tag) {
    return Sdk().isNativeReady(tag);
}
void VantorAdManager::destoryNative(const std::string& tag) {
    Sdk().destoryNative(tag);
}

void VantorAdManager::initInterstitial(
    std::shared_ptr<SetInterstitialListener> setInterstitialListener) {
    m_SetInterstitialListener = std::move(setInterstitialListener);
    Sdk().initInterstitial();
}

void VantorAdManager::loadInterstitial() {
    Sdk().loadInterstitial();
}
void VantorAdManager::showInterstitial() {
    Sdk().showInterstitial();
}
bool VantorAdManager::isInterstitialReady() {
    return Sdk().isInterstitialReady();
}
void VantorAdManager::destoryInterstitial() {
    Sdk().destoryInterstitial();
}
void VantorAdManager::closeInterstitial() {
    Sdk().closeInterstitial();
}

void VantorAdManager::reportCustomEvent(std::string_view eventKey, std::string_view eventJsonStr) {
    Debug::Log(
        fmt::format("reportCustomEvent： {}    eventJsonStr：  {} ", eventKey, eventJsonStr));
}

// Returned as text, "1080", which Util::bannerH parses back into a number.
std::string VantorAdManager::getScreenWidth() {
    return std::to_string(kScreenWidth);
}
std::string VantorAdManager::getScreenHeight() {
    return std::to_string(kScreenHeight);
}

}  // namespace game
