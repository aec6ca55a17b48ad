/*
 * Steps the matchmaking overlay through frames in the test arena and checks its captions, its
 * timing, the rows it fills and the enemies it reveals. The reveal tests add a level, queue values
 * for the random generator and then call Reveal, which fills `order` and `callbackAt` for the
 * assertions. The queued values decide which names come out of the table loaded by SetUp, so they
 * are pushed before the reveal starts.
 */
#include "tournament/searching_players.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

// An overlay with its header and five rows in their containers, a name table of known names
// (two with trailing blanks), and a level with `enemies` enemies, hidden until revealed.
class SearchingPlayersTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        const auto table = world.dataDir() / "names.json";
        // The temporary stream closes at the end of this statement, so the whole table is written
        // before Load reads it.
        std::ofstream(table) << R"(["Ann", "Bo  ", "Cyd", "Dee ", "Eve"])";
        ASSERT_TRUE(FakeNames::Load(table));
    }

    void MakeOverlay() {
        GameObject* root = GameObject::Create<RectTransform>("Overlay");
        GameObject* header = GameObject::Create<RectTransform>("Header", root->transform());
        GameObject* list = GameObject::Create<RectTransform>("List", root->transform());
        overlay = root->AddComponent<SearchingPlayers>();
        overlay->CanvasGroup = root->AddComponent<CanvasGroup>();
        overlay->HeaderRect = static_cast<RectTransform*>(header->transform());
        overlay->ListRect = static_cast<RectTransform*>(list->transform());
        overlay->HeaderTmp = GameObject::Create<RectTransform>("HeaderText", header->transform())
                                 ->AddComponent<Text>();
        for (auto& row : overlay->AISearchingNames)
            row = GameObject::Create<RectTransform>("Row", list->transform())->AddComponent<Text>();
    }

    Level* MakeLevelWith(int enemies) {
        return MakeLevel([&](Level& level, Transform* root) {
            MakePlayerSide(level, root, {0, 0, 10}, {0, 0, 14});
            for (int i = 0; i < enemies; ++i)
                MakeEnemy(level, root, {static_cast<float>(i * 6), 0, -8},
                          {static_cast<float>(i * 6), 0, -12});
        });
    }

    /// Starts the reveal; `order` records the notification and the callback with their times.
    void Reveal() {
        // Read before the coroutine starts, so `callbackAt` is the game time since the reveal
        // began.
        start = Time::time();
        overlay->Onbootcompleted.Add([this] { order.push_back("boot"); });
        overlay->StartCoroutine(overlay->SetupMeta([this] {
            order.push_back("callback");
            callbackAt = Time::time() - start;
        }));
    }

    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const auto& row : overlay->AISearchingNames) texts.push_back(row->text());
        return texts;
    }

    SearchingPlayers* overlay = nullptr;
    float start = 0.f;
    // Stays negative until the callback runs, which is what the RunUntil conditions wait for.
    float callbackAt = -1.f;
    std::vector<std::string> order;
};

TEST_F(SearchingPlayersTest, ConnectingCaptionThenSuccess) {
    MakeOverlay();
    world.StepFrame();
    EXPECT_EQ(overlay->HeaderTmp->text(), "Connecting to the Server...");
    EXPECT_FALSE(overlay->ListRect->gameObject()->activeSelf());
    world.StepSeconds(1.1f);
    EXPECT_EQ(overlay->HeaderTmp->text(), "Succesfully connected");
}

TEST_F(SearchingPlayersTest, KickOffComesAQuarterSecondPerEnemyAfterTheLead) {
    for (const int enemies : {0, 2, 5}) {
        SCOPED_TRACE(enemies);
        // One fixture serves all three rounds, so what the previous round recorded is cleared
        // first.
        order.clear();
        callbackAt = -1.f;
        MakeOverlay();
        Level* level = MakeLevelWith(enemies);
        world.StepFrames(2);
        // The enemies have to be hidden here, or finding them active later would prove nothing.
        for (const auto& enemy : level->Enemies) ASSERT_FALSE(enemy->gameObject()->activeSelf());
        // One draw per enemy for the largest round. Names are not checked here, so values left
        // over in the smaller rounds do not matter.
        for (int i = 0; i < 5; ++i) world.random().PushInt(i);
        Reveal();
        ASSERT_TRUE(world.RunUntil([&] { return callbackAt >= 0.f; }, 1000));
        // Each of the n + 2 waits ends on a frame boundary, at most one frame late.
        const float waits = static_cast<float>(enemies + 2);
        // With 2 enemies the callback is due at 1.25 + 0.5 = 1.75 s and may come up to 4/60 s
        // later; 1e-3 absorbs float rounding.
        EXPECT_GE(callbackAt, 1.25f + 0.25f * static_cast<float>(enemies) - 1e-3f);
        EXPECT_LE(callbackAt, 1.25f + 0.25f * static_cast<float>(enemies) + waits / 60.f);
        EXPECT_EQ(order, (std::vector<std::string>{"boot", "callback"}));
        // The listener added by Reveal must be gone once the notification has fired.
        EXPECT_EQ(overlay->Onbootcompleted.Count(), 0u);
        for (const auto& enemy : level->Enemies) {
            EXPECT_TRUE(enemy->gameObject()->activeSelf());
            EXPECT_TRUE(enemy->Castles[0]->gameObject()->activeSelf());
        }
        world.StepSeconds(1.1f);
        EXPECT_FLOAT_EQ(overlay->CanvasGroup->alpha, 0.f);
        EXPECT_FLOAT_EQ(overlay->ListRect->anchoredPosition().y, SearchingPlayers::kListOutY);
        EXPECT_FLOAT_EQ(overlay->HeaderRect->anchoredPosition().y, SearchingPlayers::kHeaderOutY);
        for (GameObject* object : {overlay->gameObject(), level->gameObject()}) Destroy(object);
        world.StepFrame();
    }
}

TEST_F(SearchingPlayersTest, RowsAreNumberedFromTwoKeepTheirBlanksAndTheRestStayEmpty) {
    MakeOverlay();
    Level* level = MakeLevelWith(2);
    world.StepFrames(2);
    world.random().PushInt(1);  // "Bo  "
    world.random().PushInt(1);  // the same name again: nothing prevents it
    Reveal();
    // Revealing two enemies takes 1.75 s, so 1.3 s falls inside the sequence: the list has
    // replaced the header and the second enemy is still hidden.
    world.StepSeconds(1.3f);
    EXPECT_TRUE(overlay->ListRect->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->HeaderRect->gameObject()->activeSelf());
    EXPECT_TRUE(level->Enemies[0]->gameObject()->activeSelf());
    EXPECT_FALSE(level->Enemies[1]->gameObject()->activeSelf());  // one by one
    ASSERT_TRUE(world.RunUntil([&] { return callbackAt >= 0.f; }, 200));
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"2. Bo  ", "3. Bo  ", "", "", ""}));
    // The slots hold the bare names, without the row numbers. The array is static and higher slots
    // may keep names from an earlier match, so they are not compared.
    EXPECT_EQ(FakeNames::FakeAINames[0], "Bo  ");
    EXPECT_EQ(FakeNames::FakeAINames[1], "Bo  ");
}

}  // namespace
}  // namespace game
