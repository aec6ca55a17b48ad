/*
 * Drives a leaderboard through whole showings in a headless world and checks the ranks it draws,
 * stores, reports and displays. The fixture builds the row prefab and the view by hand; a test
 * then opens the board through its system or calls the view's Show, and steps frames until the
 * showing ends. State passes from one showing to the next through PlayerPrefs: the stored rank is
 * where the next climb starts, so a test that wants a given start writes it first. Events are read
 * back from a file in the world's temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "shell/kestrane.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"
#include "tournament/leader_board_system.h"
#include "tournament/leaderboard_layout_view.h"

namespace game {
namespace {

using engine::testing::WorldTest;

// A leaderboard of five 100-high rows, the player's row third, and a known pseudonym pool.
class LeaderboardTest : public WorldTest {
protected:
    // The events path is set first, so that whatever is reported lands in the test's own folder.
    // The view's fields are filled before the first frame is stepped; tests that want another row
    // count change slotCount before showing. Rows 100 high with a margin of 10 put the row centres
    // 110 apart.
    void SetUp() override {
        Kestrane::settings.eventsFile = world.dataDir() / "events.jsonl";
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        row.name = "Row";
        row.build = [](Transform* parent) {
            GameObject* root = GameObject::Create<RectTransform>("Row", parent);
            static_cast<RectTransform*>(root->transform())->SetSizeDelta({400, 100});
            auto* slot = root->AddComponent<LeaderboardPlayerSlot>();
            slot->m_RankTxt =
                GameObject::Create<RectTransform>("Rank", root->transform())->AddComponent<Text>();
            slot->m_PlayerName =
                GameObject::Create<RectTransform>("Name", root->transform())->AddComponent<Text>();
            slot->m_Score =
                GameObject::Create<RectTransform>("Score", root->transform())->AddComponent<Text>();
            return root;
        };
        GameObject* root = GameObject::Create<RectTransform>("LeaderboardSystem");
        system = root->AddComponent<LeaderBoardSystem>();
        GameObject* board = GameObject::Create<RectTransform>("LeaderBoard", root->transform());
        view = board->AddComponent<LeaderboardLayoutView>();
        view->m_SlotParent = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>("Slots", board->transform())->transform());
        view->m_SlotPrefab = &row;
        view->m_LeaderboardData.slotCount = 5;
        view->m_LeaderboardData.playerSlotIndex = 2;
        view->m_LeaderboardData.margin = 10;
        view->m_LeaderboardData.LeaderboardRankData.playerStartRank = 1000;
        view->m_PseudoPool._strings = {"Alpha", "Bravo", "Charlie"};
        system->LeaderBoard = board;
        world.StepFrame();
    }

    // Reads the whole file afresh on each call, one JSON object per line, so it can be polled
    // while a showing runs. A file that does not exist yet gives an empty list.
    std::vector<Json> Events() const {
        std::vector<Json> events;
        std::ifstream in(Kestrane::settings.eventsFile);
        for (std::string line; std::getline(in, line);) events.push_back(Json::parse(line));
        return events;
    }

    /// Runs a whole showing; the seconds it took in real time.
    float ShowAll() {
        bool done = false;
        const float start = Time::realtimeSinceStartup();
        view->Show(0, 5, "You", "", [&] { done = true; });
        // 3600 frames are one minute at 1/60 s. EXPECT is used because gtest's ASSERT returns
        // without a value, which a function returning float cannot do.
        EXPECT_TRUE(world.RunUntil([&] { return done; }, 60 * 60));
        return Time::realtimeSinceStartup() - start;
    }

    // The view holds a pointer to this prefab, so it must outlive any showing that builds rows.
    engine::Prefab row;
    UserDataManager* data = nullptr;
    LeaderBoardSystem* system = nullptr;
    LeaderboardLayoutView* view = nullptr;
};

TEST_F(LeaderboardTest, FirstShowingClimbsFromTheStartRankAndStoresTheReportedRank) {
    system->StartCoroutine(system->LeaderBoardOpen());
    // The coroutine runs up to its first wait inside StartCoroutine, so the score is stored before
    // a frame is stepped.
    EXPECT_EQ(PlayerPrefs::GetInt("PreviousPlayerScore"), 5);
    // The second event marks the end of the showing. ASSERT guards the indexing below.
    ASSERT_TRUE(world.RunUntil([&] { return Events().size() == 2; }, 60 * 30));
    const auto events = Events();
    EXPECT_EQ(events[0]["eventName"], "show_leaderboard");
    EXPECT_EQ(events[1]["eventName"], "hide_leaderboard");
    const int stored = PlayerPrefs::GetInt(LeaderboardLayoutView::kRankKey);
    // Both events carry the same pair of ranks, so the new rank is already drawn when the first
    // one is written. With no rank stored, the climb starts from playerStartRank, 1000.
    for (const Json& event : events) {
        EXPECT_EQ(event["type"], "custom");
        EXPECT_EQ(event["eventProperties"]["previous_rank"], 1000);
        EXPECT_EQ(event["eventProperties"]["new_rank"], stored);
    }
    EXPECT_LT(stored, 1000);
    EXPECT_EQ(view->m_PlayerSlot->m_Score->text(), "5");
    EXPECT_EQ(view->m_PlayerSlot->m_RankTxt->text(), "#" + std::to_string(stored));
}

// From rank 2 only one place is left, whatever is drawn. From rank 1 there is nothing to climb:
// both ranks stay 1 and the showing lasts 1.5 s, give or take three frames.
TEST_F(LeaderboardTest, RankTwoClimbsToOneAndRankOneOnlyWaits) {
    PlayerPrefs::SetInt(LeaderboardLayoutView::kRankKey, 2);
    ShowAll();
    EXPECT_EQ(PlayerPrefs::GetInt(LeaderboardLayoutView::kRankKey), 1);
    EXPECT_EQ(view->newRank, 1);
    const float waited = ShowAll();
    EXPECT_NEAR(waited, 1.5f, 0.05f);
    EXPECT_EQ(view->previousRank, 1);
    EXPECT_EQ(view->newRank, 1);
}

TEST_F(LeaderboardTest, LongClimbKeepsCloseToItsDuration) {
    PlayerPrefs::SetInt(LeaderboardLayoutView::kRankKey, 100000);
    const float took = ShowAll();
    // duration 4 plus the swell, the settle, two 0.3 s waits and the 2.5 s hold
    EXPECT_GT(took, 7.f);
    // The fixed parts add up to 4 + 0.6 + 2.5 = 7.1 s, which leaves the swell and the settle at
    // most 1.9 s.
    EXPECT_LT(took, 9.f);
}

// An edited stored rank is held to the board's range; nothing wraps round on the climb.
TEST_F(LeaderboardTest, AnEditedStoredRankIsHeldToTheBoard) {
    // 2147483647 is shown from 1000000000, and 0 or a negative rank from 1. In the last two cases
    // the bounds checked below meet, so the stored rank must be exactly 1.
    const int kLowest = 1'000'000'000;
    const struct {
        int stored;
        int shownFrom;
    } cases[] = {{std::numeric_limits<int>::max(), kLowest},
                 {std::numeric_limits<int>::max() - 1, kLowest},
                 {std::numeric_limits<int>::min(), 1},
                 {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt(LeaderboardLayoutView::kRankKey, c.stored);
        ShowAll();
        EXPECT_EQ(view->previousRank, c.shownFrom);
        const int stored = PlayerPrefs::GetInt(LeaderboardLayoutView::kRankKey);
        EXPECT_GE(stored, 1);
        EXPECT_LE(stored, c.shownFrom);
    }
}

// Answers every draw with the top of its range and keeps the ranges asked for.
class TopOfRange final : public engine::RandomSource {
public:
    // max is exclusive, so the highest legal answer is max - 1: the range (10, 24) gives 23.
    int RangeInt(int min, int max) override {
        ranges.emplace_back(min, max);
        return max - 1;
    }
    float RangeFloat(float min, float) override { return min; }
    std::vector<std::pair<int, int>> ranges;
};

TEST_F(LeaderboardTest, ClimbDrawExcludesTheTopOfEachRange) {
    TopOfRange top;
    engine::Random::SetSource(&top);
    struct Case {
        int level;
        int earned;
        std::vector<std::pair<int, int>> ranges;
    };
    // At level 1 the draws give 0 from (-1, 1) and 23 from (10, 24), so 15 * 23 = 345 places.
    // Level 300 still draws twice, for 3 * 23 = 69, while 301 draws once and takes the 98 as it
    // is. Comparing the whole lists also fixes the number and order of the draws.
    const Case cases[] = {
        {1, 15 * 23, {{-1, 1}, {10, 24}}},  // ceil(14.95 + 0)
        {300, 3 * 23, {{-1, 1}, {10, 24}}},
        {301, 98, {{10, 99}}},
    };
    for (const Case& c : cases) {
        top.ranges.clear();
        data->UserData.Progress.Level = c.level;
        EXPECT_EQ(view->GetRankEarned(0), c.earned) << c.level;
        EXPECT_EQ(top.ranges, c.ranges) << c.level;
    }
    // top dies with this test body while the world lives on, so the world's own source is put
    // back.
    engine::Random::SetSource(&world.random());
}

// The rows' places on screen, top first: (world y of the centre, rank).
std::vector<std::pair<float, int>> Column(const LeaderboardLayoutView& view) {
    std::vector<std::pair<float, int>> column;
    // The view keeps the player's row apart from m_Slots, so it is added to a copy of that list.
    std::vector<Ref<LeaderboardPlayerSlot>> rows = view.m_Slots;
    rows.push_back(view.m_PlayerSlot);
    for (const Ref<LeaderboardPlayerSlot>& row : rows) {
        Vector3 corners[4];
        static_cast<RectTransform*>(row->transform())->GetWorldCorners(corners);
        column.emplace_back((corners[0].y + corners[1].y) / 2.f, row->Rank());
    }
    // Pairs compare by height first, so the largest y, the top row, leads.
    std::sort(column.begin(), column.end(), std::greater<>());
    return column;
}

TEST_F(LeaderboardTest, ThePlayersRowSettlesInItsPlaceBetweenItsNeighbours) {
    struct Case {
        int slotCount;
        int startRank;
    };
    for (const Case& c : {Case{5, 1000}, Case{7, 2500}}) {
        view->m_LeaderboardData.slotCount = c.slotCount;
        PlayerPrefs::SetInt(LeaderboardLayoutView::kRankKey, c.startRank);
        ShowAll();
        const auto column = Column(*view);
        const float pitch = 100.f + view->m_LeaderboardData.margin;
        for (size_t i = 1; i < column.size(); ++i) {
            // Going down, each rank is one more than the rank above and the centres are 110 apart,
            // so a player's row that overlaps another, leaves a gap or stops out of order fails
            // here.
            EXPECT_EQ(column[i].second, column[i - 1].second + 1) << c.slotCount << " row " << i;
            EXPECT_NEAR(column[i - 1].first - column[i].first, pitch, 0.01f)
                << c.slotCount << " row " << i;
        }
        EXPECT_EQ(view->m_PlayerSlot->Rank(), view->newRank);
        // The next case needs seven new rows in a clean layout: the old rows are destroyed, the
        // list emptied and the parent's size reset, and a frame is stepped so the destruction is
        // done before the next showing.
        for (const Ref<LeaderboardPlayerSlot>& row : view->m_Slots) Destroy(row->gameObject());
        Destroy(view->m_PlayerSlot->gameObject());
        view->m_Slots.clear();
        view->m_SlotParent->SetSizeDelta({100, 100});
        world.StepFrame();
    }
}

TEST_F(LeaderboardTest, WithTwoRowsTheOtherRowIsRecycledInPlace) {
    view->m_LeaderboardData.slotCount = 2;
    ShowAll();
    ASSERT_EQ(view->m_Slots.size(), 1u);
    // The one other row ends above the player, with a smaller rank, although playerSlotIndex is
    // still 2 and so past the last of two rows.
    EXPECT_LT(view->m_Slots[0]->Rank(), view->newRank);
}

TEST_F(LeaderboardTest, ARowCountsToANewRankOrTakesItAtOnce) {
    ShowAll();
    LeaderboardPlayerSlot& row = *view->m_Slots.front();
    const int from = row.Rank();
    // Called without StartCoroutine: the body runs at the call itself, and without the animation
    // the text is final on return.
    row.ChangeRank(from + 7, false, 1.f);
    EXPECT_EQ(row.m_RankTxt->text(), "#" + std::to_string(from + 7));
    row.StartCoroutine(row.ChangeRank(from + 107, true, 1.f));
    // Halfway through the one-second count the figure must lie strictly between the two ranks; 0.5
    // + 0.6 = 1.1 s is past its end. substr(1) drops the "#" before the number is read.
    world.StepSeconds(0.5f);
    const int shown = std::stoi(row.m_RankTxt->text().substr(1));
    EXPECT_GT(shown, from + 7);
    EXPECT_LT(shown, from + 107);
    world.StepSeconds(0.6f);
    EXPECT_EQ(row.Rank(), from + 107);
    EXPECT_EQ(row.m_RankTxt->text(), "#" + std::to_string(from + 107));
}

TEST_F(LeaderboardTest, DisposeShrinksTheViewAndClearsItsRowsAndRanks) {
    ShowAll();
    // The test holds its own Refs because the view drops its rows. They turn false once their
    // objects are destroyed, which shows that the rows are gone and not merely forgotten.
    const Ref<LeaderboardPlayerSlot> player = view->m_PlayerSlot;
    const Ref<LeaderboardPlayerSlot> row = view->m_Slots.front();
    view->SetParentSlotSizeDelta({400, 900});
    EXPECT_EQ(view->m_ParentSlotSizeDelta(), (Vector2{400, 900}));
    view->Dispose();
    world.StepSeconds(0.3f);
    EXPECT_TRUE(view->m_Slots.empty());
    EXPECT_FALSE(player);
    EXPECT_FALSE(row);
    EXPECT_EQ(view->previousRank, -1);
    EXPECT_EQ(view->newRank, -1);
    EXPECT_EQ(view->transform()->localScale(), Vector3::zero);
}

TEST_F(LeaderboardTest, ShowingCutShortStillStoresItsRankAndEnds) {
    view->Show(0, 5, "You", "", nullptr);
    world.StepFrames(10);
    // Copied before the destruction, because the view sits under the system's object and goes with
    // it. Ten frames in, the rank is already drawn though not yet reached.
    const int drawn = view->newRank;
    Destroy(system->gameObject());
    world.StepFrame();
    EXPECT_EQ(PlayerPrefs::GetInt(LeaderboardLayoutView::kRankKey), drawn);
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["eventName"], "hide_leaderboard");
    EXPECT_EQ(events[1]["eventProperties"]["new_rank"], drawn);
}

TEST_F(LeaderboardTest, OpensOnceAndGuardsTooFewRows) {
    view->m_LeaderboardData.slotCount = 0;
    system->StartCoroutine(system->LeaderBoardOpen());
    system->StartCoroutine(system->LeaderBoardOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("PreviousPlayerScore"), 5);
    world.StepFrame();
    // A slotCount of 0 gives what 2 gives: one other row beside the player's. The second opening,
    // made while the first still runs, adds no rows and leaves the score at 5.
    EXPECT_EQ(view->m_Slots.size(), 1u);
    EXPECT_TRUE(view->m_PlayerSlot);
}

}  // namespace
}  // namespace game
