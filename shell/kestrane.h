// `Kestrane`: the publisher kit facade, the game's one way to its ads, analytics and A/B tests.
//
// The kit's cohort and running tests come from `settings`, which the program fills before
// start-up (--cohort, --ab-tests, --events); with none set the player is in no cohort and no test
// runs. Analytics events go to `KestraneAnalytics`. Interstitial and rewarded requests go to the
// ad core (`QVAdInnerCore::Instance()`); the banner, pacing and load-notice operations do nothing:
// there is no banner, pacing or rewarded-load notice in this kit. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "common/static_state.h"
#include "engine/io/json.h"

namespace game {

class Kestrane {
public:
    struct Settings {
        /// The player's cohort (also the only running test); empty: no cohort.
        std::optional<std::string> cohort;
        /// Running tests as the kit stores them: comma-separated, spaces kept ("A, B").
        std::string abTests;
        /// Analytics events are appended here as JSON lines; empty: log only.
        std::filesystem::path eventsFile;
    };
    static inline Settings settings;
    static inline const bool resetListed_ = StaticState::Add([] { settings = {}; });

    Kestrane() = delete;

    static std::optional<std::string> GetPlayerCohort();
    /// The entries of `settings.abTests` split at commas, spaces kept; empty when none.
    static std::vector<std::string> GetAbTests();

    /// `eventProperties` and `eventContextProperties` are maps or null. Counts one more game.
    static void OnGameStarted(const std::string& levelNumber, const Json& eventProperties = nullptr,
                              const Json& eventContextProperties = nullptr);
    /// Stores `levelNumber` as the last level (empty deletes it).
    static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                               const Json& eventProperties = nullptr,
                               const Json& eventContextProperties = nullptr);
    /// `analyticsProviders` empty means every provider.
    static void TrackCustomEvent(
        const std::string& eventName, const Json& eventProperties, const std::string& type,
        const std::optional<std::vector<std::string>>& analyticsProviders = std::nullopt,
        const Json& eventContextProperties = nullptr);

    static bool IsRewardedVideoAvailable();
    /// Ask IsRewardedVideoAvailable first: with no video ready `onComplete` is never called.
    static void ShowRewardedVideo(std::function<void(bool)> onComplete,
                                  const std::string& rewardedType);
    static bool IsInterstitialAvailable();
    /// `onComplete` runs at once, and again if the show fails; `ignoreConditions` changes nothing.
    static void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                                 const std::string& interstitialType);

    /// Never calls `onBannerDisplayed`.
    static void ShowBanner(const std::function<void(float)>& onBannerDisplayed);
    static void HideBanner() {}
    static void SetInterstitialAdsDisplayConditions(
        int delayInSecondsBeforeFirstInterstitialAd, int delayInSecondsBetweenInterstitialAds,
        int maxGamesBetweenInterstitialAds, int delayInSecondsBetweenRewardedVideoAndInterstitial);
    /// Never calls `onRewardedVideoLoadComplete`.
    static void SubscribeOnRewardedVideoLoaded(
        const std::function<void(bool)>& onRewardedVideoLoadComplete);
    static void UnSubscribeOnRewardedVideoLoaded(
        const std::function<void(bool)>& onRewardedVideoLoadComplete);
};

}  // namespace game
