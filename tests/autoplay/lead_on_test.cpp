// The driver between matches: the screens that cover the way on (a leading hero's time-up screen,
// the menu's map tab and tournament invitation) are tapped through into the next match, and a run
// whose matches stop ending gives up once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ads/ad_resources.h"
#include "ads/initialize.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/game_timer.h"
#include "arena/match/level.h"
#include "autoplay/auto_player.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/player_prefs.h"
#include "engine/io/save_file_codec.h"
#include "meta/hud/ui_manager.h"
#include "meta/menu/main_menu_ui_manager.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/button_base.h"
#include "shell/kestrane.h"
#include "tests/support/test_world.h"
#include "tournament/m_tournament.h"

namespace autoplay {
namespace {

using engine::PlayerPrefs;

// Runs the program's registered scenes in process. Tests go in through the first scene and let the
// driver do the tapping.
class LeadOnTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The settings are static, so they are cleared on both sides of a test: leftovers must
        // neither come in nor go out.
        game::Kestrane::settings = {};
        scenes::RegisterScenes(world.engine().Scenes());
        scenes::LevelBuilder::RegisterAll(scenes::LevelBuilder::AssetsDir());
        game::RegisterAdResources();
        game::Initialize::Initializes();
    }
    void TearDown() override {
        game::Kestrane::settings = {};
        // The time-up screen stops time, and the scale is global, so a test that ends there would
        // freeze the next one.
        engine::Time::SetTimeScale(1.f);
    }

    std::string ActiveScene() { return world.engine().Scenes().GetActiveScene()->name(); }
    // Writes a player's progress to disk, so it must run before the scenes that load it. Level 5
    // gives {"UserName":"Player","Progress":{"Money":0,"Level":5}}. A failed ASSERT in here leaves
    // only this helper, not the calling test.
    void SaveRecord(int level) {
        PlayerPrefs::SetInt("UserContent", 1);
        PlayerPrefs::SetInt("NewUI", 1);
        const std::string json =
            R"({"UserName":"Player","Progress":{"Money":0,"Level":)" + std::to_string(level) + "}}";
        ASSERT_TRUE(engine::Files::WriteAtomic(world.dataDir() / "PlayerProgress_{0}.dat",
                                               engine::SaveFileCodec::Encode(json)));
    }
    // Enters through scene 0 and waits up to 600 frames for the named scene. Where that leads
    // depends on the stored progress: a fresh player lands in Game, a saved one in MetaScene.
    bool Reach(const std::string& scene) {
        world.engine().Scenes().LoadScene(0);
        world.StepFrame();
        return world.RunUntil([&] { return ActiveScene() == scene; }, 600);
    }
};

TEST_F(LeadOnTest, ALeadingHeroAtTimeUpIsTappedOnThroughTheRewards) {
    AutoPlayer* driver = AutoPlayer::Create(0);
    ASSERT_TRUE(Reach("Game"));
    ASSERT_TRUE(world.RunUntil([] { return game::GameManager::Singleton() != nullptr; }, 600));
    // Remembers the first match, so that the next one can be told apart from it.
    const engine::Ref<game::GameManager> match(game::GameManager::Singleton());
    ASSERT_TRUE(world.RunUntil([&] { return match->isStarted; }, 120 * 30));
    game::UIManager* ui = game::UIManager::singleton.Get();
    // One second left on the clock and 40 bricks in the hero's castle bring on the time-up screen
    // with the hero ahead. Its arrival is recognised by time standing still.
    ui->GameTimer->timeRemaining = 1.f;
    ui->Level->PlayerCastle->StackCount = 40.f;
    ASSERT_TRUE(world.RunUntil([] { return engine::Time::timeScale() == 0.f; }, 120 * 10));
    // The screen shows the way on, not the menu button.
    ASSERT_TRUE(ui->TımeIsUpWinButton->gameObject()->activeInHierarchy());
    ASSERT_FALSE(ui->TımeIsUpRetryButton->gameObject()->activeInHierarchy());
    // A destroyed manager leaves the Ref null, so between matches both sides are null and the wait
    // goes on until a new manager exists.
    EXPECT_TRUE(
        world.RunUntil([&] { return game::GameManager::Singleton() != match.Get(); }, 120 * 60));
    EXPECT_EQ(driver->MatchesEnded(), 1);
}

// One way to cover the play button: the saved level and tournament flag that bring it about, and a
// check that says when it is really there.
struct CoveredMenu {
    const char* what;
    int level;
    int session;
    bool (*covered)();
    // Without this, the test framework would print a failing case as raw bytes.
    friend void PrintTo(const CoveredMenu& menu, std::ostream* out) { *out << menu.what; }
};

class CoveredMenuTest : public LeadOnTest, public ::testing::WithParamInterface<CoveredMenu> {};

// Each menu hides the city's play button under something the player answers first.
TEST_P(CoveredMenuTest, TheMenuIsTappedIntoTheNextMatchPastWhatCoversThePlayButton) {
    SaveRecord(GetParam().level);
    ASSERT_TRUE(Reach("MetaScene"));
    // Once the opening road's transition is over, the menu again as after a match.
    world.StepSeconds(3.f);
    // Set between the two loads, so the first menu comes up without it and the second one finds
    // it.
    PlayerPrefs::SetInt("TournamentNewSession", GetParam().session);
    world.engine().Scenes().LoadScene("MetaScene");
    world.StepFrame();
    ASSERT_TRUE(world.RunUntil(GetParam().covered, 120));
    // The driver arrives only once the cover has been seen; created earlier, it could tap it away
    // before the check.
    AutoPlayer::Create(0);
    EXPECT_TRUE(world.RunUntil([&] { return ActiveScene() == "Game"; }, 120 * 10));
}

// The last lambda turns each label into part of the test's name, so labels must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Menus, CoveredMenuTest,
    ::testing::Values(CoveredMenu{"MapTab", 5, 0,
                                  [] {
                                      const auto* menu = game::MainMenuUIManager::Instance.Get();
                                      return menu != nullptr &&
                                             menu->ButtonSelected == menu->MapButton;
                                  }},
                      CoveredMenu{"TournamentInvitation", 4, 1,
                                  [] {
                                      const auto* tournament = game::M_Tournament::I();
                                      return tournament != nullptr && tournament->popupIsOpen;
                                  }}),
    [](const ::testing::TestParamInfo<CoveredMenu>& info) { return info.param.what; });

TEST_F(LeadOnTest, ARunWhoseMatchesStopEndingGivesUpOnce) {
    int stalls = 0;
    // The limit is 3 s without a match end. After 2 s a match end restarts the count, 2.5 s later
    // it is still below the limit, and one more second makes 3.5 s.
    AutoPlayer::Create(0)->WatchForStalls(3.f, [&] { ++stalls; });
    world.StepSeconds(2.f);
    // A match's end restarts the clock.
    engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>()->GameEnd = true;
    world.StepSeconds(2.5f);
    EXPECT_FALSE(world.engine().quitRequested());
    EXPECT_EQ(stalls, 0);
    world.StepSeconds(1.f);
    EXPECT_TRUE(world.engine().quitRequested());
    // Time past the limit must not report the stall again.
    world.StepSeconds(1.f);
    EXPECT_EQ(stalls, 1);
    int lines = 0;
    // A position of 0 in rfind accepts the text only at the start of a line; each match adds one.
    for (const auto& line : world.log().Lines())
        lines += line.text.rfind("Driver stalled => ", 0) == 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace autoplay
