// `WhiteBagSdk`: the shipped ad SDK, which has no ad network behind it.
//
// Set-up succeeds inside the set-up call (eleven empty strings, then the splash end). Each kind's
// set-up is answered with success, and every load and show with a failure (code 1111,
// "白包失败回调"; native failures carry the tag "WhiteBag"), 1 s of scaled game time after the
// request, on the main thread, in request order. An answer reads the record the bridge keeps when
// it fires and is dropped when none is kept. Nothing is ever ready; hide and destroy do nothing.
#pragma once

#include <string>

#include "ads/ad_sdk.h"

namespace game {

class WhiteBagSdk final : public AdSdk {
public:
    static constexpr int kFailCode = 1111;
    static constexpr const char* kFailMessage = "白包失败回调";
    static constexpr const char* kNativeTag = "WhiteBag";

    void isSdkInit() override;

    void initNativeBanner(const std::optional<NativeBannerLayout>& layout) override;
    void loadNativeBanner() override;
    void showNativeBanner() override;

    void initBanner(const std::optional<BannerLayout>& layout) override;
    void loadBanner() override;
    void showBanner() override;

    void initReward() override;
    void loadReward() override;
    void showReward() override;

    void loadNative(const std::string& tag, const std::optional<NativeLayout>& layout) override;
    void showNative(const std::string& tag) override;

    void initInterstitial() override;
    void loadInterstitial() override;
    void showInterstitial() override;
};

}  // namespace game
