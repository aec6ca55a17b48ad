/*
 * Tests the analytics and advertising front end through what it leaves behind: stored preferences,
 * log lines and an optional events file with one JSON object per line. Starting a game raises a
 * cached counter that is backed by preferences, and finishing one stores its level. The ad calls
 * are checked by which of their callbacks run.
 */
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ads/qv_ad_inner_core.h"
#include "engine/io/json.h"
#include "engine/io/player_prefs.h"
#include "shell/analytics_storage_helper.h"
#include "shell/kestrane.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class KestraneTest : public engine::testing::WorldTest {
protected:
    std::vector<Json> EventsFileLines() const {
        std::vector<Json> events;
        std::ifstream in(Kestrane::settings.eventsFile);
        // Parsing line by line is itself a check, since an event spread over two lines would make
        // Json::parse throw.
        for (std::string line; std::getline(in, line);) events.push_back(Json::parse(line));
        return events;
    }
};

TEST_F(KestraneTest, CohortAndTestsComeFromTheSettings) {
    EXPECT_EQ(Kestrane::GetPlayerCohort(), std::nullopt);
    EXPECT_TRUE(Kestrane::GetAbTests().empty());

    Kestrane::settings.cohort = "Tournament";
    Kestrane::settings.abTests = "Tournament, Meta Ranking,";
    EXPECT_EQ(Kestrane::GetPlayerCohort(), "Tournament");
    // The list is split at commas and nothing more: the space before "Meta Ranking" stays, and the
    // trailing comma yields an empty last entry.
    EXPECT_EQ(Kestrane::GetAbTests(),
              (std::vector<std::string>{"Tournament", " Meta Ranking", ""}));
}

TEST_F(KestraneTest, GamesStartedCountFromTheStoredValueEvenBeforeTheFirstRead) {
    // The starts come before any read of the counter, so the first increment has to load the
    // stored value itself.
    for (int i = 0; i < 3; ++i) Kestrane::OnGameStarted("1");
    EXPECT_EQ(AnalyticsStorageHelper::GetGameCount(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Kestrane_GameCount"), 3);

    // The counter is cached, so the cache is dropped before the preference is changed behind its
    // back. The next read then takes 7 from storage, and one more start makes 8.
    AnalyticsStorageHelper::ResetCache();
    PlayerPrefs::SetInt("Kestrane_GameCount", 7);
    EXPECT_EQ(AnalyticsStorageHelper::GetGameCount(), 7);
    Kestrane::OnGameStarted("2");
    EXPECT_EQ(AnalyticsStorageHelper::GetGameCount(), 8);
}

TEST_F(KestraneTest, TheLastLevelIsTheLastFinishedGamesAndEmptyDeletesIt) {
    Kestrane::OnGameFinished(true, 1.f, "Tutorial");
    EXPECT_EQ(AnalyticsStorageHelper::GetLevel(), "Tutorial");
    Kestrane::OnGameFinished(false, 0.f, "4");
    EXPECT_EQ(AnalyticsStorageHelper::GetLevel(), "4");
    // An empty level removes the key instead of storing an empty text, and reading it afterwards
    // gives "".
    Kestrane::OnGameFinished(false, 0.f, "");
    EXPECT_FALSE(PlayerPrefs::HasKey("Kestrane_Level"));
    EXPECT_EQ(AnalyticsStorageHelper::GetLevel(), "");
}

TEST_F(KestraneTest, EventsAreLoggedAndAppendedToTheEventsFileOnePerLine) {
    Kestrane::settings.eventsFile = world.dataDir() / "events.jsonl";
    Kestrane::OnGameStarted("3");
    // The quote and the line break in the level must be escaped when written; a raw break would
    // split this event and spoil the count of three lines.
    Kestrane::OnGameFinished(true, 2.5f, "3\"\n");
    Kestrane::TrackCustomEvent("show_leaderboard", {{"level_number", "3"}, {"new_rank", 2}},
                               "custom");

    const std::vector<Json> events = EventsFileLines();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "game_started");
    EXPECT_EQ(events[0]["levelNumber"], "3");
    EXPECT_EQ(events[1]["levelComplete"], true);
    EXPECT_EQ(events[1]["levelNumber"], "3\"\n");
    EXPECT_EQ(events[2]["eventName"], "show_leaderboard");
    EXPECT_EQ(events[2]["eventProperties"]["new_rank"], 2);
    EXPECT_TRUE(events[2]["analyticsProviders"].is_null());
    // The log line carries the same JSON text as the event in the file.
    EXPECT_TRUE(world.log().Contains("Kestrane Analytics => " + events[0].dump()));
}

TEST_F(KestraneTest, AnUnwritableEventsFileIsLoggedAndTheGameGoesOn) {
    // The parent folder does not exist, so the file cannot be opened. The failure ends as a logged
    // error, and the game counter still rises.
    Kestrane::settings.eventsFile = world.dataDir() / "missing-folder" / "events.jsonl";
    Kestrane::OnGameStarted("1");
    EXPECT_TRUE(world.log().ContainsError("could not be written"));
    EXPECT_EQ(AnalyticsStorageHelper::GetGameCount(), 1);
}

TEST_F(KestraneTest, AdRequestsReachTheCoreWhateverTheConditions) {
    EXPECT_FALSE(Kestrane::IsRewardedVideoAvailable());
    EXPECT_FALSE(Kestrane::IsInterstitialAvailable());
    // An interstitial runs its callback exactly once with either flag, before any frame is
    // stepped, so a caller waiting on it can go on.
    for (const bool ignoreConditions : {true, false}) {
        int calls = 0;
        Kestrane::ShowInterstitial([&] { ++calls; }, ignoreConditions, "FS_Test");
        EXPECT_EQ(calls, 1);
    }
    bool called = false;
    Kestrane::ShowRewardedVideo([&](bool) { called = true; }, "RW_Revive");
    Kestrane::ShowBanner([&](float) { called = true; });
    Kestrane::SubscribeOnRewardedVideoLoaded([&](bool) { called = true; });
    // Unlike the interstitial, the rewarded video, banner and loaded subscription stay silent for
    // these three seconds, so game flow must not wait on them.
    world.StepSeconds(3.f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Kestrane::IsRewardedVideoAvailable());
}

}  // namespace
}  // namespace game
