/*
 * Checks the daily tournament page against stored preferences and a wall clock that stands still.
 * The preferences hold the begin time, the tournament count, the match results and the flags kept
 * between visits, so a test writes them first and then calls Make, which wakes the page over them.
 * Opening or refreshing the page works out the outcome and pays a prize; stepping a frame rolls
 * past days over and updates the countdown. Results are keyed by the tournament count, so a new
 * count leaves the old results behind. The battle button is run through a fake ad SDK.
 */
#include "tournament/m_tournament.h"

#include <gtest/gtest.h>

#include <limits>

#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_ad_manager.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/user_data_manager.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/support/test_world.h"
#include "tournament/button_tournament_battle.h"
#include "tournament/match_image.h"
#include "tournament/tournament_clock.h"
#include "tournament/tournament_setup.h"

namespace game {
namespace {

// 2026-12-27 17:05:09 (the fixed clock reads UTC as local time).
constexpr std::time_t kNow = 1798391109;

// Created with a RectTransform, which the static_casts in Make rely on.
GameObject* Child(const char* name, Transform* parent) {
    return GameObject::Create<RectTransform>(name, parent);
}

// A tournament page with three match icons, its texts and battle area, over a user record.
class TournamentTest : public engine::testing::WorldTest {
protected:
    // The wall clock is replaced before the page can read the time. Money 200 and level 4 are the
    // baseline: one prize makes 1200, and level 4 is just enough for the invitation.
    void SetUp() override {
        engine::WallClock::Set(&clock);
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        data->UserData.Progress.Money = 200;
        data->UserData.Progress.Level = 4;
    }
    // The clock is a member of the fixture, so the global pointer to it is cleared before it dies.
    void TearDown() override { engine::WallClock::Set(nullptr); }

    // The root stays inactive while its fields are filled, so the page wakes at the
    // SetActive(true) below with everything in place. Waking reads the stored state and may start
    // a new tournament at once, so the preferences a test depends on must be written before this
    // call. Another call replaces the fixture's pointers, so destroy the earlier page first.
    M_Tournament* Make() {
        GameObject* root = GameObject::Create<RectTransform>("M_Tournament");
        root->SetActive(false);
        tournament = root->AddComponent<M_Tournament>();
        tournament->Page_00 = Child("Page", root->transform())->AddComponent<Canvas>();
        tournament->PageContainer_00 = static_cast<RectTransform*>(
            Child("Panel", tournament->Page_00->transform())->transform());
        tournament->CanvasPopup = Child("Popup", root->transform())->AddComponent<Canvas>();
        tournament->PopupContainer = static_cast<RectTransform*>(
            Child("Panel", tournament->CanvasPopup->transform())->transform());
        // An icon's place in MatchImages is the match index under which its result is stored.
        for (int i = 0; i < 3; ++i) {
            GameObject* slot = Child("Match", root->transform());
            auto* icon = slot->AddComponent<MatchImage>();
            icon->TrueContainer = Child("Win", slot->transform());
            icon->FalseContainer = Child("Loss", slot->transform());
            icon->Fill = Child("Fill", slot->transform());
            tournament->MatchImages.push_back(icon);
        }
        tournament->TotalMoneyText = Child("Money", root->transform())->AddComponent<Text>();
        tournament->TournamentTimeSpanText = Child("Ends", root->transform())->AddComponent<Text>();
        tournament->TournamentPopupTimeSpanText =
            Child("PopupEnds", root->transform())->AddComponent<Text>();
        tournament->ButtonTournamentTimeSpan =
            Child("StartsIn", root->transform())->AddComponent<Text>();
        GameObject* holder = Child("BattleArea", root->transform());
        tournament->ButtonTournamentBattleRectTransform =
            static_cast<RectTransform*>(holder->transform());
        // The page is given only the holder, not these two children. Battle shows while a match
        // can be played, Countdown once the tournament is decided.
        battle = Child("Battle", holder->transform());
        countdown = Child("Countdown", holder->transform());
        root->SetActive(true);
        return tournament;
    }
    void SetBegin(std::time_t at) {
        PlayerPrefs::SetString("TournamentBeginTimeString", TournamentClock::Format(Local(at)));
    }
    // Turns a time_t into the page's own scale, seconds of local time, by writing the local date
    // as ISO text and parsing it back. tm counts years from 1900 and months from 0: for kNow, 126
    // and 11 become 2026 and 12, giving "2026-12-27T17:05:09".
    static int64_t Local(std::time_t at) {
        const std::tm tm = engine::FixedWallClock(at).Local(at);
        return TournamentClock::Parse(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}",
                                                  tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                                  tm.tm_hour, tm.tm_min, tm.tm_sec))
            .value();
    }
    // Numbers the results from match 0 and leaves later matches as they were. They are stored
    // under the tournament count in force at the call, so a test that uses another count sets it
    // first.
    void Results(std::initializer_list<MatchStatus> results) {
        int i = 0;
        for (MatchStatus result : results) M_Tournament::SetMatchStatus(i++, result);
    }

    // Stepping frames does not move this clock, so the countdown texts can be compared exactly.
    engine::FixedWallClock clock{kNow};
    UserDataManager* data = nullptr;
    M_Tournament* tournament = nullptr;
    GameObject* battle = nullptr;
    GameObject* countdown = nullptr;
};

TEST(TournamentClockTest, WritesAndReadsIsoLocalTimeAndRefusesAnythingElse) {
    const auto t = TournamentClock::Parse("2026-12-27T17:05:09");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(TournamentClock::Format(*t), "2026-12-27T17:05:09");
    // 27 December plus five days crosses the end of a month and of a year; the next check crosses
    // a leap day.
    EXPECT_EQ(TournamentClock::Format(*t + 86400 * 5), "2027-01-01T17:05:09");
    EXPECT_EQ(TournamentClock::Format(*TournamentClock::Parse("2024-02-29T00:00:00") + 86400),
              "2024-03-01T00:00:00");
    // Refused are an empty text, other layouts, month 13, 31 April, hour 24, a trailing Z and a
    // space in place of the T.
    for (const char* bad : {"", "27/12/2026 17:05:09", "2026-13-01T00:00:00", "2026-04-31T10:00:00",
                            "2026-12-27T24:00:00", "2026-12-27T17:05:09Z", "2026-12-27 17:05:09"})
        EXPECT_FALSE(TournamentClock::Parse(bad).has_value()) << bad;
}

TEST(TournamentCountdownTest, TwoZeroPlacesPadEachFigureToTwoDigits) {
    // The span is the time already gone, and the figures count down from the last second of the
    // day: 23:59:59 less 20:52:54 is 03:07:05. A span of 0 therefore reads 23:59:59, not 24:00:00.
    const int64_t span = 20 * 3600 + 52 * 60 + 54;  // 3 h 7 min 5 s left
    EXPECT_EQ(M_Tournament::CountdownText(span, "{0:00}:{1:00}:{2:00}"), "03:07:05");
    EXPECT_EQ(M_Tournament::CountdownText(span, "Starts in  {0:00}:{1:00}:{2:00}"),
              "Starts in  03:07:05");
}

TEST_F(TournamentTest, TheFirstRunBeginsNowWithTournamentOneAndAFullDayOnTheClock) {
    Make();
    EXPECT_EQ(PlayerPrefs::GetString("TournamentBeginTimeString"), "2026-12-27T17:05:09");
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentCount"), 1);
    // The default of -5 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentStarted", -5), 0);
    tournament->Open();
    world.StepFrame();
    EXPECT_EQ(tournament->TournamentTimeSpanText->text(), "23:59:59");
    EXPECT_EQ(tournament->ButtonTournamentTimeSpan->text(), "Starts in  23:59:59");
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentMatchIndex"), 0);
    EXPECT_TRUE(battle->activeSelf());
    EXPECT_FALSE(countdown->activeSelf());
}

TEST_F(TournamentTest, ReopenedAfterThreeDaysAndTwoHoursANewTournamentStartsAtTheOldTimeOfDay) {
    SetBegin(kNow - (3 * 86400 + 2 * 3600));
    PlayerPrefs::SetInt("TournamentCount", 5);
    Results({MatchStatus::Win, MatchStatus::Lose});
    Make();
    tournament->Open();
    // Open judges the results of tournament 5, since no frame has rolled it over yet.
    EXPECT_TRUE(tournament->IsTournamentLost);
    world.StepFrame();
    // Three whole days add three to the count, 5 + 3 = 8, and move the begin time by exactly three
    // days. The two odd hours stay on the clock: 17:05:09 less two hours is 15:05:09.
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentCount"), 8);
    EXPECT_EQ(PlayerPrefs::GetString("TournamentBeginTimeString"), "2026-12-27T15:05:09");
    EXPECT_FALSE(tournament->IsTournamentLost);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(M_Tournament::GetMatchStatus(i), MatchStatus::NotPlayed);
    // The frame's countdown uses the span before the rollover: 2 hours of the day are gone.
    EXPECT_EQ(tournament->TournamentTimeSpanText->text(), "21:59:59");
    // This frame measures from the new begin time and must find the same two hours gone, so the
    // text does not jump.
    world.StepFrame();
    EXPECT_EQ(tournament->TournamentTimeSpanText->text(), "21:59:59");
}

// An edited count at the int limit stays there on rollover: no wrap round to old results.
TEST_F(TournamentTest, ACountAtTheLimitStaysThereOnRollover) {
    // Three days added to a count one below the limit would pass it by two.
    SetBegin(kNow - 3 * 86400);
    PlayerPrefs::SetInt("TournamentCount", std::numeric_limits<int>::max() - 1);
    Make();
    world.StepFrame();
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentCount"), std::numeric_limits<int>::max());
}

TEST_F(TournamentTest, ACountAtTheLimitStaysThereWhenTheBeginTimeIsUnreadable) {
    PlayerPrefs::SetString("TournamentBeginTimeString", "garbage");
    PlayerPrefs::SetInt("TournamentCount", std::numeric_limits<int>::max());
    Make();
    // An unreadable begin time moves the count on by one within Make, and here the count has no
    // room left.
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentCount"), std::numeric_limits<int>::max());
}

TEST_F(TournamentTest, AClockSetBackStartsNoTournamentAndCountsAboveADay) {
    // The begin time lies an hour ahead, so the span is -3600 and the countdown reads an hour more
    // than 23:59:59. No day has passed, so the count stays at 1.
    SetBegin(kNow + 3600);
    Make();
    tournament->Open();
    world.StepFrame();
    EXPECT_EQ(M_Tournament::TournamentCount(), 1);
    EXPECT_EQ(tournament->TournamentTimeSpanText->text(), "24:59:59");
}

TEST_F(TournamentTest, AnUnreadableBeginTimeIsLoggedAndANewTournamentStartsNow) {
    PlayerPrefs::SetString("TournamentBeginTimeString", "27.12.2026 17:05:09");
    PlayerPrefs::SetInt("TournamentCount", 4);
    Results({MatchStatus::Lose});
    Make();
    EXPECT_TRUE(
        world.log().Contains("M_Tournament: unreadable begin time \"27.12.2026 17:05:09\"; a new "
                             "tournament starts now"));
    // The count goes from 4 to 5 without waiting for a frame. The loss was stored under 4, so
    // match 0 of the new tournament reads as unplayed.
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentCount"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("TournamentBeginTimeString"), "2026-12-27T17:05:09");
    EXPECT_EQ(M_Tournament::GetMatchStatus(0), MatchStatus::NotPlayed);
}

TEST_F(TournamentTest, APrizeAtTheMoneyLimitKeepsTheLimit) {
    // One below the limit, so adding the 1000 coins in plain int arithmetic would overflow.
    data->UserData.Progress.Money = std::numeric_limits<int>::max() - 1;
    Results({MatchStatus::Win, MatchStatus::Win, MatchStatus::Win});
    Make();
    tournament->Open();
    EXPECT_EQ(data->UserData.Progress.Money, std::numeric_limits<int>::max());
}

TEST_F(TournamentTest, ThreeWinsPayTheThousandCoinsOnceWithTheCountUpASecondLater) {
    Results({MatchStatus::Win, MatchStatus::Win, MatchStatus::Win});
    Make();
    std::vector<bool> refreshes;
    M_Tournament::TournamentRefresh.Add([&](bool playable) { refreshes.push_back(playable); });
    tournament->Open();
    // The money is credited inside Open; only the text lags behind, still at 200 after 0.9 s and
    // at 1200 by 3.1 s.
    EXPECT_EQ(data->UserData.Progress.Money, 1200);
    EXPECT_TRUE(M_Tournament::IsTournamentWin());
    EXPECT_TRUE(world.log().Contains("Tournament - Kazanıldı - ödül verilecek"));
    // With the tournament decided there is no current match, and the countdown takes the battle
    // button's place.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentMatchIndex"), -1);
    EXPECT_FALSE(battle->activeSelf());
    EXPECT_TRUE(countdown->activeSelf());
    world.StepSeconds(0.9f);
    EXPECT_EQ(tournament->TotalMoneyText->text(), "200");
    world.StepSeconds(2.2f);
    EXPECT_EQ(tournament->TotalMoneyText->text(), "1200");
    // Opening again pays nothing more but raises the refresh event again, hence the two false
    // entries below.
    tournament->Close();
    tournament->Open();
    EXPECT_EQ(data->UserData.Progress.Money, 1200);
    EXPECT_TRUE(world.log().Contains("Tournament - kazanılmış - ödül verilmiş"));
    EXPECT_EQ(refreshes, (std::vector<bool>{false, false}));
}

// A coin burst that counts what it was asked to play.
class BurstRecorder : public MonoBehaviour, public ICoinBurst {
public:
    // The recorder is a component on a scene object that Make never hands to the page, so the page
    // has to find it by itself.
    void Play(int coinCount, float delay) override { plays.emplace_back(coinCount, delay); }
    std::vector<std::pair<int, float>> plays;
};

TEST_F(TournamentTest, ThePrizePlaysTheCoinBurstOnceAndNoBurstIsNeeded) {
    Results({MatchStatus::Win, MatchStatus::Win, MatchStatus::Win});
    auto* burst = GameObject::Create("M_ParticleCoin")->AddComponent<BurstRecorder>();
    Make();
    tournament->Open();
    tournament->Close();
    tournament->Open();
    // The single entry, after two openings, holds the prize of 1000 coins and a delay of 1 s.
    EXPECT_EQ(burst->plays, (std::vector<std::pair<int, float>>{{1000, 1.f}}));

    // A scene without the burst still pays.
    Destroy(burst->gameObject());
    world.StepFrame();
    // A new count means a prize not yet paid. It is set before Results, which stores under the
    // current count.
    PlayerPrefs::SetInt("TournamentCount", 2);
    Results({MatchStatus::Win, MatchStatus::Win, MatchStatus::Win});
    const int before = data->UserData.Progress.Money;
    tournament->Refresh();
    EXPECT_EQ(data->UserData.Progress.Money, before + 1000);
}

TEST_F(TournamentTest, ALossEndsTheTournamentWithoutAPrizeAndEachResultIsAnimatedOnce) {
    Results({MatchStatus::Win, MatchStatus::Win, MatchStatus::Lose});
    Make();
    std::vector<bool> refreshes;
    M_Tournament::TournamentRefresh.Add([&](bool playable) { refreshes.push_back(playable); });
    tournament->Refresh();
    EXPECT_TRUE(tournament->IsTournamentLost);
    EXPECT_EQ(data->UserData.Progress.Money, 200);
    EXPECT_FALSE(battle->activeSelf());
    // The keys name the kind of mark, the tournament and the match: IsWinAnimation1_0,
    // IsWinAnimation1_1 and IsLoseAnimation1_2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PlayerPrefs::GetInt(
                      fmt::format("{}1_{}", i < 2 ? "IsWinAnimation" : "IsLoseAnimation", i)),
                  1);
    // The loss mark grows in from nothing the first time only.
    Transform* loss = tournament->MatchImages[2]->FalseContainer->transform();
    EXPECT_EQ(loss->localScale(), Vector3::zero);
    world.StepSeconds(3.f);
    EXPECT_EQ(loss->localScale(), Vector3::one);
    // The mark's flag is set by now, so this refresh leaves it at full size instead of starting
    // again from zero.
    tournament->Refresh();
    EXPECT_EQ(loss->localScale(), Vector3::one);
    EXPECT_TRUE(loss->gameObject()->activeSelf());
    EXPECT_EQ(refreshes, (std::vector<bool>{false, false}));
}

TEST_F(TournamentTest, ResultsAreStoredAsOneMinusOneOrZeroPerTournament) {
    Make();
    M_Tournament::SetMatchStatus(1, MatchStatus::Lose);
    M_Tournament::SetMatchStatus(2, MatchStatus::Win);
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentCountAndMatchStatus1_1"), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentCountAndMatchStatus1_2"), 1);
    // A stored 7 is neither 1 nor -1, so it reads as unplayed.
    PlayerPrefs::SetInt("TournamentCountAndMatchStatus1_0", 7);
    EXPECT_EQ(M_Tournament::GetMatchStatus(0), MatchStatus::NotPlayed);
    // The loss is still stored under tournament 1, but the key now looked up is the one for
    // tournament 2.
    PlayerPrefs::SetInt("TournamentCount", 2);
    EXPECT_EQ(M_Tournament::GetMatchStatus(1), MatchStatus::NotPlayed);
}

TEST_F(TournamentTest, TheInvitationShowsFromLevelFourOnTheSecondVisitOfARunUntilABattleStarts) {
    struct Case {
        const char* name;
        int level;
        int session;
        int started;
        bool popup;
    };
    // The first row meets all the conditions; each of the others breaks exactly one: level 3,
    // session 0 or started 1.
    for (const Case& row :
         {Case{"first return of a run", 4, 1, 0, true}, Case{"below level four", 3, 1, 0, false},
          Case{"no match this run", 4, 0, 0, false},
          Case{"a battle was started once", 4, 1, 1, false}}) {
        SCOPED_TRACE(row.name);
        data->UserData.Progress.Level = row.level;
        PlayerPrefs::SetInt("TournamentNewSession", row.session);
        PlayerPrefs::SetInt("TournamentStarted", row.started);
        Make();
        world.StepFrame();
        EXPECT_EQ(tournament->popupIsOpen, row.popup);
        if (row.popup) {
            // Showing the popup overwrites the session value that allowed it.
            EXPECT_EQ(PlayerPrefs::GetInt("TournamentNewSession"), -20);
        }
        // The old page is gone before the next row builds its own.
        Destroy(tournament->gameObject());
        world.StepFrame();
    }
}

TEST_F(TournamentTest, BackFromABattleThePageOpensAndTheTabIsHighlightedTwoFramesLater) {
    // At level 4 with session 1 the invitation would be due, but a return from a battle comes
    // first: the page opens and the popup does not.
    PlayerPrefs::SetInt("TournamentNewSession", 1);
    M_Tournament::SetBattlePlayIsClick(1);
    Make();
    int highlighted = 0;
    tournament->OnBackFromBattle.Add([&] { ++highlighted; });
    // One frame opens the page and clears the click flag. The event follows two frames later, so a
    // listener added after Make still hears it.
    world.StepFrame();
    EXPECT_TRUE(tournament->IsOpen);
    EXPECT_FALSE(tournament->popupIsOpen);
    EXPECT_EQ(M_Tournament::BattlePlayIsClick(), 0);
    EXPECT_EQ(highlighted, 0);
    world.StepFrames(2);
    EXPECT_EQ(highlighted, 1);
}

TEST_F(TournamentTest, APageClosedAndOpenedAgainAtOnceStaysOpen) {
    Make();
    tournament->Open();
    world.StepSeconds(0.2f);
    tournament->Close();
    world.StepSeconds(0.2f);
    // Reopened 0.2 s after the close began. The extra second lets anything left of that close play
    // out: it must neither hide the page nor leave its panel shifted.
    tournament->Open();
    world.StepSeconds(1.f);
    EXPECT_TRUE(tournament->Page_00->gameObject()->activeSelf());
    EXPECT_NEAR(tournament->PageContainer_00->offsetMax().y, 0.f, 1e-3f);
}

TEST_F(TournamentTest, ARunStartsWithNoBattleRunningAndABattleStartMarksTheTournamentStarted) {
    M_Tournament::SetBattlePlayIsClick(1);
    // Both values start non-zero, so the zeros below show that creating the setup component resets
    // them, with no frame stepped.
    PlayerPrefs::SetInt("TournamentNewSession", 5);
    GameObject::Create("Setup")->AddComponent<TournamentSetup>();
    EXPECT_EQ(M_Tournament::BattlePlayIsClick(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentNewSession"), 0);
    Make();
    tournament->BattlePlay();
    EXPECT_EQ(M_Tournament::BattlePlayIsClick(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TournamentStarted"), 1);
    // Quitting during a battle must clear the flag, or the next page would open as if the player
    // had just come back from one.
    tournament->OnApplicationQuit();
    EXPECT_EQ(M_Tournament::BattlePlayIsClick(), 0);
}

TEST_F(TournamentTest, TheBattleButtonStartsABattleOnlyForAWatchedVideo) {
    testing::FakeAdSdk sdk;
    sdk.rewardReady = true;
    VantorAdManager::SetSdk(&sdk);
    VantorMainThreadDispatcher::Instance();
    QVAdInnerCore::Instance();
    Make();
    battle->AddComponent<Button>();
    auto* button = battle->AddComponent<ButtonTournamentBattle>();
    tournament->Refresh();
    ASSERT_TRUE(button->CurrentButton->interactable());

    // With no video loaded, a click must not ask the SDK to show one.
    QVAdInnerCore::RewardLoaded = false;
    button->OnClick();
    EXPECT_EQ(sdk.Count("showReward"), 0);

    // The round closed early goes first, because a watched video leaves the click flag at 1. The
    // SDK's show count adds up over both rounds, hence 1 and then 2.
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        QVAdInnerCore::RewardLoaded = true;
        button->OnClick();
        EXPECT_EQ(sdk.Count("showReward"), watched ? 2 : 1);
        // The test plays the SDK's part by calling the listener itself. The ad is shown and closed
        // in both rounds, so the reward alone decides whether a battle starts.
        VantorAdManager::m_SetRewardListener->onAdShow();
        if (watched) VantorAdManager::m_SetRewardListener->onAdReward();
        VantorAdManager::m_SetRewardListener->onAdClosed();
        // The outcome is checked two frames after the close, so it need not be there within the
        // callback itself.
        world.StepFrames(2);
        EXPECT_EQ(M_Tournament::BattlePlayIsClick(), watched ? 1 : 0);
        EXPECT_TRUE(button->CurrentButton->interactable());
    }
}

}  // namespace
}  // namespace game
