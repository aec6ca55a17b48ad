/*
 * Forwards the game's requests to the ad core and turns game events into JSON for
 * KestraneAnalytics. Cohort and test answers are read from the shared settings at each call, so a
 * change there shows at once. Both game events update AnalyticsStorageHelper before they are sent,
 * and every event goes to the file named in settings.eventsFile.
 */
#include "shell/kestrane.h"

#include "ads/qv_ad_inner_core.h"
#include "shell/analytics_storage_helper.h"
#include "shell/kestrane_analytics.h"

namespace game {

std::optional<std::string> Kestrane::GetPlayerCohort() {
    return settings.cohort;
}

std::vector<std::string> Kestrane::GetAbTests() {
    std::vector<std::string> tests;
    // Without this test the loop would return one empty entry for an empty string instead of an
    // empty list.
    if (settings.abTests.empty()) return tests;
    std::string_view rest = settings.abTests;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // When no comma is left, the count is npos and substr takes the whole remainder. "A, B"
        // gives "A" and then " B"; the space stays, so a caller that compares names must strip it.
        tests.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) return tests;
        rest.remove_prefix(comma + 1);
    }
}

void Kestrane::OnGameStarted(const std::string& levelNumber, const Json& eventProperties,
                             const Json& eventContextProperties) {
    // The game is counted before the event goes out, even if writing the events file then fails.
    AnalyticsStorageHelper::AddGame();
    KestraneAnalytics::Send({{"event", "game_started"},
                             {"levelNumber", levelNumber},
                             {"eventProperties", eventProperties},
                             {"eventContextProperties", eventContextProperties}},
                            settings.eventsFile);
}

void Kestrane::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                              const Json& eventProperties, const Json& eventContextProperties) {
    // The stored level is whatever text the caller reports, so it can be a word such as "Tutorial"
    // as well as a number.
    AnalyticsStorageHelper::SetLevel(levelNumber);
    KestraneAnalytics::Send({{"event", "game_finished"},
                             {"levelComplete", levelComplete},
                             {"score", score},
                             {"levelNumber", levelNumber},
                             {"eventProperties", eventProperties},
                             {"eventContextProperties", eventContextProperties}},
                            settings.eventsFile);
}

void Kestrane::TrackCustomEvent(const std::string& eventName, const Json& eventProperties,
                                const std::string& type,
                                const std::optional<std::vector<std::string>>& analyticsProviders,
                                const Json& eventContextProperties) {
    // An absent provider list is written as JSON null, while a list that is present but has no
    // entries is written as an empty array, so the two stay distinct in the output.
    KestraneAnalytics::Send(
        {{"event", "custom"},
         {"eventName", eventName},
         {"type", type},
         {"analyticsProviders", analyticsProviders ? Json(*analyticsProviders) : Json(nullptr)},
         {"eventProperties", eventProperties},
         {"eventContextProperties", eventContextProperties}},
        settings.eventsFile);
}

bool Kestrane::IsRewardedVideoAvailable() {
    // Reads a static flag, so asking doesn't go through the ad core's instance, unlike the
    // interstitial query.
    return QVAdInnerCore::RewardLoaded;
}

void Kestrane::ShowRewardedVideo(std::function<void(bool)> onComplete,
                                 const std::string& rewardedType) {
    QVAdInnerCore::Instance()->ShowRewardedVideo(std::move(onComplete), rewardedType);
}

bool Kestrane::IsInterstitialAvailable() {
    return QVAdInnerCore::Instance()->isInterstitialAvailable();
}

// The unnamed bool is the header's ignoreConditions. It isn't passed on, so both values lead to
// the same request.
void Kestrane::ShowInterstitial(std::function<void()> onComplete, bool,
                                const std::string& interstitialType) {
    QVAdInnerCore::Instance()->showInterstitial(std::move(onComplete), interstitialType);
}

void Kestrane::ShowBanner(const std::function<void(float)>&) {}

void Kestrane::SetInterstitialAdsDisplayConditions(int, int, int, int) {}

void Kestrane::SubscribeOnRewardedVideoLoaded(const std::function<void(bool)>&) {}

void Kestrane::UnSubscribeOnRewardedVideoLoaded(const std::function<void(bool)>&) {}

}  // namespace game
