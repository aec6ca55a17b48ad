// A scripted ad SDK for the core's ready paths: readiness is set by the test, every call is
// recorded, and answers are given by the test through the records the bridge keeps.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ad_sdk.h"
#include "ads/vantor_ad_manager.h"

namespace game::testing {

class FakeAdSdk final : public AdSdk {
public:
    std::string channel;
    bool interstitialReady = false;
    bool rewardReady = false;
    std::vector<std::string> calls;

    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    void isSdkInit() override {
        calls.push_back("isSdkInit");
        VantorAdManager::m_SdkListener->initSuccess(channel, "", "", "", "", "", "", "", "", "",
                                                    "");
        VantorAdManager::m_SetSplashListener->splashEnd();
    }
    void loadNativeBanner() override { calls.push_back("loadNativeBanner"); }
    void loadInterstitial() override { calls.push_back("loadInterstitial"); }
    void showInterstitial() override { calls.push_back("showInterstitial"); }
    bool isInterstitialReady() override { return interstitialReady; }
    void loadReward() override { calls.push_back("loadReward"); }
    void showReward() override { calls.push_back("showReward"); }
    bool isRewardReady() override { return rewardReady; }
    void loadNative(const std::string& tag, const std::optional<NativeLayout>&) override {
        calls.push_back("loadNative:" + tag);
    }
};

}  // namespace game::testing
