/*
 * Plays the part of an ad SDK by answering requests itself. Set-up of the SDK is answered
 * directly, while the other requests go through AnswerLater, which schedules a call on
 * WhiteBagManager and then triggers one method of the record held by VantorAdManager. Layouts and
 * tags passed in are ignored, so both overloads of a bridge call get the same answer.
 */
#include "ads/white_bag_sdk.h"

#include <memory>

#include "ads/vantor_ad_manager.h"
#include "ads/white_bag_manager.h"
#include "engine/core/log.h"

namespace game {
namespace {

constexpr float kAnswerDelay = 1.f;

/// Calls `trigger` on the record kept in `slot` one second from now, if one is kept then.
template <typename Record>
void AnswerLater(const std::shared_ptr<Record>& slot, void (*trigger)(const Record&)) {
    // The slot is captured by reference so that the record is looked up when the timer fires. This
    // needs a slot that outlives the delay; the static members of VantorAdManager do, a local
    // shared_ptr would not.
    WhiteBagManager::m_CallBack(
        [&slot, trigger] {
            // The copy keeps the record alive while its handlers run, even if one of them replaces
            // or clears the slot.
            if (const std::shared_ptr<Record> record = slot) trigger(*record);
        },
        kAnswerDelay);
}

}  // namespace

void WhiteBagSdk::isSdkInit() {
    Debug::Log("当前为白包");
    // The local copy holds the record during the call, as in AnswerLater. A missing record skips
    // only its own answer, so the splash end is still reported.
    if (const auto setup = VantorAdManager::m_SdkListener)
        setup->initSuccess("", "", "", "", "", "", "", "", "", "", "");
    // Read only after initSuccess has returned, so a splash record installed by one of its
    // handlers is the one that gets splashEnd.
    if (const auto splash = VantorAdManager::m_SetSplashListener) splash->splashEnd();
}

void WhiteBagSdk::initNativeBanner(const std::optional<NativeBannerLayout>&) {
    // The record type is written out because it cannot be deduced from a generic lambda. The
    // lambda must capture nothing, or it would not convert to the plain function pointer.
    AnswerLater<SetNativeBannerListener>(VantorAdManager::m_SetNativeBannerListener,
                                         [](const auto& record) { record.initSuccess(); });
}

void WhiteBagSdk::loadNativeBanner() {
    AnswerLater<SetNativeBannerListener>(
        VantorAdManager::m_SetNativeBannerListener,
        [](const auto& record) { record.onAdLoadedFailed(kFailCode, kFailMessage); });
}

void WhiteBagSdk::showNativeBanner() {
    AnswerLater<SetNativeBannerListener>(
        VantorAdManager::m_SetNativeBannerListener,
        [](const auto& record) { record.onAdShowFailed(kFailCode, kFailMessage); });
}

void WhiteBagSdk::initBanner(const std::optional<BannerLayout>&) {
    AnswerLater<SetBannerListener>(VantorAdManager::m_SetBannerListener,
                                   [](const auto& record) { record.initSuccess(); });
}

void WhiteBagSdk::loadBanner() {
    AnswerLater<SetBannerListener>(VantorAdManager::m_SetBannerListener, [](const auto& record) {
        record.onAdLoadedFailed(kFailCode, kFailMessage);
    });
}

void WhiteBagSdk::showBanner() {
    // Banner, reward and interstitial records call this answer onShowFailed; the two native kinds
    // call it onAdShowFailed.
    AnswerLater<SetBannerListener>(VantorAdManager::m_SetBannerListener, [](const auto& record) {
        record.onShowFailed(kFailCode, kFailMessage);
    });
}

void WhiteBagSdk::initReward() {
    AnswerLater<SetRewardListener>(VantorAdManager::m_SetRewardListener,
                                   [](const auto& record) { record.initSuccess(); });
}

void WhiteBagSdk::loadReward() {
    Debug::LogError("Reward:loadReward");
    // Each request gets its own timer: initReward at 0 s and loadReward at 0.2 s are answered at 1
    // s and 1.2 s.
    AnswerLater<SetRewardListener>(VantorAdManager::m_SetRewardListener, [](const auto& record) {
        record.onAdLoadedFailed(kFailCode, kFailMessage);
    });
}

void WhiteBagSdk::showReward() {
    Debug::LogError("Reward:showReward");
    AnswerLater<SetRewardListener>(VantorAdManager::m_SetRewardListener, [](const auto& record) {
        record.onShowFailed(kFailCode, kFailMessage);
    });
}

// The requested tag is not passed back: the white package answers every native call as
// "WhiteBag", which ends the core's preload chain after its first step.
void WhiteBagSdk::loadNative(const std::string&, const std::optional<NativeLayout>&) {
    AnswerLater<SetNativeListener>(VantorAdManager::m_SetNativeListener, [](const auto& record) {
        record.onAdLoadedFailed(kNativeTag, kFailCode, kFailMessage);
    });
}

void WhiteBagSdk::showNative(const std::string&) {
    // As with loading, the answer carries kNativeTag, so a handler that compares it with the
    // requested tag finds no match unless that was "WhiteBag" too.
    AnswerLater<SetNativeListener>(VantorAdManager::m_SetNativeListener, [](const auto& record) {
        record.onAdShowFailed(kNativeTag, kFailCode, kFailMessage);
    });
}

void WhiteBagSdk::initInterstitial() {
    AnswerLater<SetInterstitialListener>(VantorAdManager::m_SetInterstitialListener,
                                         [](const auto& record) { record.initSuccess(); });
}

void WhiteBagSdk::loadInterstitial() {
    AnswerLater<SetInterstitialListener>(
        VantorAdManager::m_SetInterstitialListener,
        [](const auto& record) { record.onAdLoadedFailed(kFailCode, kFailMessage); });
}

void WhiteBagSdk::showInterstitial() {
    AnswerLater<SetInterstitialListener>(
        VantorAdManager::m_SetInterstitialListener,
        [](const auto& record) { record.onShowFailed(kFailCode, kFailMessage); });
}

}  // namespace game
