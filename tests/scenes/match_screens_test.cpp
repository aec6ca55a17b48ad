// One match of the `Game` scene from the opening road: the matchmaking reveal and the kick-off, the
// HUD, and each end screen with the scene its buttons lead to, pressed with the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arena/actors/enemy.h"
#include "arena/actors/new_character.h"
#include "arena/actors/revive/revive_controlle.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/game_timer.h"
#include "arena/match/level.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/io/json.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registry.h"
#include "meta/hud/ui_manager.h"
#include "meta/rewards/button_claim.h"
#include "meta/rewards/button_disabler.h"
#include "meta/rewards/button_extra_reward.h"
#include "meta/rewards/button_next_level.h"
#include "meta/rewards/end_card_item.h"
#include "meta/rewards/end_card_item_selection.h"
#include "meta/rewards/m_references.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/shop_item_button.h"
#include "scenes/level_builder.h"
#include "shell/kestrane.h"
#include "shell/user_data_manager.h"
#include "tests/scenes/program_test.h"
#include "tests/support/test_world.h"
#include "tournament/fake_names.h"
#include "tournament/leader_board_system.h"
#include "tournament/leaderboard_layout_view.h"
#include "tournament/m_tournament.h"
#include "tournament/searching_players.h"

namespace scenes {
namespace {

using namespace engine;

// Shared ground for the match tests. A test calls `OpenMatch` first, usually adjusts the match
// while it waits, then lets `RunToKickOff` start it.
class MatchScreensTest : public ProgramTest<> {
protected:
    /// A new player's road into the first match, up to the moment the level has spawned; the
    /// match then lasts `clock` seconds.
    void OpenMatch(float clock = 60.f) {
        ASSERT_TRUE(ReachMatch());
        ui = game::UIManager::singleton.Get();
        // The clock is overwritten before kick-off, so a test can reach the time-up screen with a
        // 3 s match instead of playing a full one.
        ui->GameTimer->timeRemaining = clock;
    }
    // Looks through the log, so it also sees loads that have already finished. It suits checks
    // that a scene was not asked for; `ActiveScene` tells when one has taken over.
    bool Loads(const std::string& scene) const {
        return world.log().Contains("Loading Scene => " + scene);
    }
    // More than a rival pours by the time the short clock runs out.
    static constexpr float kLeadingCastle = 1000.f;
    int SavedLevel() const { return game::UserDataManager::Singleton()->UserData.Progress.Level; }

    // Null until `OpenMatch` has reached the match, and tied to that match's scene.
    game::UIManager* ui = nullptr;
};

TEST_F(MatchScreensTest, TheOverlayRevealsTheEnemiesThenTheHudTakesTheirNames) {
    OpenMatch();
    game::Level* level = ui->Level.Get();
    ASSERT_EQ(level->Enemies.size(), 2u);
    // The HUD stays hidden while the overlay is up; the same object is checked again as shown
    // after kick-off.
    EXPECT_FALSE(ui->InGameUI->activeSelf());
    RunToKickOff();
    auto* overlay = game::SearchingPlayers::singleton.Get();
    for (int j = 0; j < 2; ++j) {
        const std::string& name = game::FakeNames::FakeAINames[j];
        EXPECT_FALSE(name.empty());
        // Rival rows are numbered from 2, so the enemy at index 0 reads "2. " followed by its
        // name.
        EXPECT_EQ(overlay->AISearchingNames[j]->text(), std::to_string(j + 2) + ". " + name);
        EXPECT_EQ(ui->PlayerTmps[j]->text(), name);
        EXPECT_TRUE(ui->PlayerTmps[j]->gameObject()->activeSelf());
        // Compares the label objects and not their text: the enemy must write to the very row the
        // HUD shows, or later changes would land on another label.
        EXPECT_EQ(level->Enemies[j]->leaderBoardElements.NameTmp.Get(), ui->PlayerTmps[j].Get());
        EXPECT_EQ(ui->PlayerLvls[j]->text(), "1");
    }
    // Two enemies fill rows 0 and 1. The rest must be hidden in the HUD and blank in the overlay,
    // so no placeholder text is left showing.
    for (int j = 2; j < game::UIManager::kRows; ++j) {
        EXPECT_FALSE(ui->PlayerTmps[j]->gameObject()->activeSelf());
        EXPECT_EQ(overlay->AISearchingNames[j]->text(), "");
    }
    EXPECT_TRUE(ui->InGameUI->activeSelf());
    EXPECT_TRUE(ui->GameTimer->enabled());
    EXPECT_TRUE(game::GameManager::Singleton()->isStarted);
    // Level 1: the tutorial hint for the first 4 s.
    EXPECT_TRUE(ui->Tuts->activeSelf());
    // The hint's 4 s are match time, so they are divided by the match speed: at a speed of 2, the
    // test would step 2 s. The extra 0.1 s carries it past the switch.
    world.StepSeconds(4.f / game::GameManager::MatchSpeed() + 0.1f);
    EXPECT_FALSE(ui->Tuts->activeSelf());
}

TEST_F(MatchScreensTest, ThePlayersListSlidesAwayClearOfTheHint) {
    OpenMatch();
    RunToKickOff();
    auto* overlay = game::SearchingPlayers::singleton.Get();
    const auto rectOf = [](engine::GameObject* object) {
        return static_cast<RectTransform*>(object->transform())->WorldRect();
    };
    // Overlap is checked only in frames where the hint is up. This flag keeps the test from
    // passing when the hint never appears.
    bool hintSeen = false;
    for (int frame = 0; frame < 90; ++frame) {
        if (ui->Tuts->activeInHierarchy()) {
            hintSeen = true;
            EXPECT_FALSE(rectOf(overlay->ListRect->gameObject()).Overlaps(rectOf(ui->Tuts.Get())))
                << "frame " << frame;
        }
        world.StepFrame();
    }
    EXPECT_TRUE(hintSeen);
}

// A label is drawn only on a canvas: over the scene one that faces the camera, such as the
// near-miss pop-up an arrow flying past the hero raises, or the counter over an open ballista.
TEST_F(MatchScreensTest, EveryLabelOfTheMatchLiesOnACanvas) {
    OpenMatch();
    RunToKickOff();
    game::Level* level = ui->Level.Get();
    // The stack is set by hand, so `calculate` has to run before the castle's level follows it and
    // the ballista's counter can be among the labels.
    level->PlayerCastle->StackCount = 125.f;
    level->PlayerCastle->calculate(false);  // level 4 opens the ballista
    world.StepSeconds(1.f);
    // Raised directly, without waiting for an arrow to miss, and scanned two frames later while it
    // should still be up.
    ui->PopNearMiss(level->PlayerCastle->transform()->position());
    world.StepFrames(2);
    int labels = 0;
    // The search covers the whole scene and not just the HUD. Labels under an inactive parent are
    // skipped because they are not drawn.
    for (const engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
        if (!label->gameObject()->activeInHierarchy()) continue;
        ++labels;
        EXPECT_NE(label->GetComponentInParent<engine::Canvas>(), nullptr)
            << label->gameObject()->name << " \"" << label->text() << "\"";
    }
    EXPECT_GT(labels, 0);
}

TEST_F(MatchScreensTest, AMatchLeftAloneTimesUpAndItsRetryButtonGoesToTheMenu) {
    OpenMatch(3.f);
    RunToKickOff();
    // Running out of time freezes the game, so a time scale of 0 marks the moment the end screen
    // is due.
    ASSERT_TRUE(world.RunUntil([] { return Time::timeScale() == 0.f; }, 1000));
    EXPECT_TRUE(world.log().Contains("Time has run out!"));
    EXPECT_TRUE(ui->TimeIsUpUI->activeSelf());
    EXPECT_FALSE(ui->InGameUI->activeSelf());
    // A tie: the hero is not first, so the fail button shows.
    EXPECT_FALSE(ui->TımeIsUpWinButton->gameObject()->activeSelf());
    Press(ui->TımeIsUpRetryButton);
    // The press must also undo the freeze, or the next scene would inherit a stopped clock.
    EXPECT_FLOAT_EQ(Time::timeScale(), game::GameManager::MatchSpeed());
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MetaScene"; }, 600));
    // A match lost on time leaves the saved level where it was.
    EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(MatchScreensTest, AFirstPlaceAtTimeUpLeadsIntoTheRewardsWithoutAdvancing) {
    OpenMatch(3.f);
    RunToKickOff();
    // Set after kick-off and before the clock ends, so the hero ranks first when time runs out.
    ui->Level->PlayerCastle->StackCount = kLeadingCastle;
    ASSERT_TRUE(world.RunUntil([] { return Time::timeScale() == 0.f; }, 1000));
    Press(ui->TımeIsUpWinButton);
    EXPECT_FLOAT_EQ(Time::timeScale(), game::GameManager::MatchSpeed());
    EXPECT_FALSE(ui->TimeIsUpUI->activeSelf());
    // The win button turns itself off after the press, so a second click cannot claim the rewards
    // again.
    EXPECT_FALSE(ui->TımeIsUpWinButton->Enable);
    EXPECT_TRUE(game::M_Shop::I()->UnlockSystem->gameObject()->activeSelf());
    // The rewards page opens, yet the level stays at 1: first place at time-up is not treated like
    // a won level.
    EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(MatchScreensTest, TheLoseScreenShowsTheTimeSurvivedAndRetriesInTheMenu) {
    OpenMatch();
    RunToKickOff();
    world.StepSeconds(2.f);
    game::GameManager::Singleton()->LooseGame();
    world.StepFrame();
    EXPECT_FALSE(ui->InGameUI->activeSelf());
    // The lose screen comes about one match second after the loss. It must still be hidden one
    // frame in and visible after 1.1 match seconds.
    EXPECT_FALSE(ui->LooseUI->activeSelf());
    world.StepSeconds(1.1f / game::GameManager::MatchSpeed());
    EXPECT_TRUE(ui->LooseUI->activeSelf());
    EXPECT_EQ(ui->TimePassedOnDeathTMP->text(), "00:03");
    // The match is over: the in-match home button does nothing any more.
    ui->RestartButton->OnClickEvent.Invoke();
    // The click above is invoked directly instead of with the mouse. These frames give a load time
    // to reach the log before the check that there was none.
    world.StepFrames(3);
    EXPECT_FALSE(Loads("MetaScene"));
    Press(ui->RetryButton);
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MetaScene"; }, 600));
}

TEST_F(MatchScreensTest, TheMatchSceneHoldsTheCostumeTemplateAndTheContinueSwitch) {
    OpenMatch();
    game::M_References* references = game::M_References::I();
    ASSERT_NE(references, nullptr);
    // Making a copy shows that the reference is filled in and that the template can really be
    // spawned.
    GameObject* character = Instantiate(references->newCharacterPrefab);
    ASSERT_NE(character, nullptr);
    EXPECT_NE(character->GetComponent<game::NewCharacter>(), nullptr);
    auto* disabler = ui->LeaderBoardSystem->GetComponent<game::ButtonDisabler>();
    ASSERT_NE(disabler, nullptr);
    // The switch must hold the leaderboard's own button, not merely some button.
    EXPECT_EQ(disabler->button.Get(), ui->LeaderBoardSystem->button.Get());
}

TEST_F(MatchScreensTest, TheHomeButtonLeavesARunningMatchForTheMenu) {
    OpenMatch();
    RunToKickOff();
    Press(ui->RestartButton);
    // Disabled at once, while the menu is still loading, so the load cannot be asked for twice.
    EXPECT_FALSE(ui->RestartButton->enabled());
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MetaScene"; }, 600));
}

TEST_F(MatchScreensTest, ATournamentLossGoesStraightBackToTheMenu) {
    OpenMatch();
    // Marks the match as a tournament one. The same `LooseGame` call then stores a result and
    // skips the lose screen.
    PlayerPrefs::SetInt("BattlePlayIsClick", 1);
    RunToKickOff();
    // Held separately because the wait below runs across the scene change. The condition tests the
    // reference before using it, as the screen may be gone by then.
    const Ref<GameObject> loseScreen = ui->LooseUI;
    game::GameManager::Singleton()->LooseGame();
    bool shown = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Keeps its value once true, so a lose screen that flashes up and closes before the
            // menu loads is still caught.
            shown = shown || (loseScreen && loseScreen->activeSelf());
            return ActiveScene() == "MetaScene";
        },
        600));
    EXPECT_FALSE(shown);
    EXPECT_EQ(game::M_Tournament::GetMatchStatus(game::M_Tournament::CurrentMatchIndex()),
              game::MatchStatus::Lose);
}

TEST_F(MatchScreensTest, ATournamentFirstPlaceAtTimeUpStoresNoResult) {
    OpenMatch(3.f);
    PlayerPrefs::SetInt("BattlePlayIsClick", 1);
    // Pins the slot, so the status read at the end belongs to the match played here.
    PlayerPrefs::SetInt("CurrentMatchIndex", 0);
    RunToKickOff();
    ui->Level->PlayerCastle->StackCount = kLeadingCastle;
    ASSERT_TRUE(world.RunUntil([] { return Time::timeScale() == 0.f; }, 1000));
    Press(ui->TımeIsUpWinButton);
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MetaScene"; }, 600));
    EXPECT_EQ(game::M_Tournament::GetMatchStatus(0), game::MatchStatus::NotPlayed);
}

TEST_F(MatchScreensTest, TheNextButtonReplaysTheGameBelowLevelThree) {
    OpenMatch();
    RunToKickOff();
    // The win screen is switched on by hand. No win is recorded, so the saved level is still 1 and
    // the button takes its below-three path.
    ui->WinUI->SetActive(true);
    Press(ui->NextButton);
    EXPECT_FALSE(ui->NextButton->enabled());
    // Counts whole log lines. The load that opened this match is the first, so 2 means exactly one
    // more after the press; `Loads("Game")` would already be true beforehand.
    const auto gameLoads = [&] {
        const auto texts = world.log().Texts();
        return std::count(texts.begin(), texts.end(), "Loading Scene => Game");
    };
    EXPECT_TRUE(world.RunUntil([&] { return gameLoads() == 2; }, 600));
    EXPECT_FALSE(Loads("MetaScene"));
}

TEST_F(MatchScreensTest, LevelsTheScreensCannotHoldAreRefusedWhenRead) {
    // The altered levels go into the test's own data folder, leaving the shipped files untouched.
    const auto dir = world.dataDir() / "assets";
    std::filesystem::create_directories(dir / "levels");
    const auto read = [](const std::filesystem::path& file) {
        return Json::parse(std::ifstream(file));
    };
    // The first enemy is repeated until there are six, one over the limit. A file with two enemies
    // gets four copies.
    Json six = read(LevelBuilder::AssetsDir() / "levels" / "NLVL1.json");
    while (six["enemies"].size() < 6) six["enemies"].push_back(six["enemies"][0]);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is registered.
    std::ofstream(dir / "levels" / "NLVL1.json") << six.dump();
    Json homeless = read(LevelBuilder::AssetsDir() / "levels" / "NLVL2.json");
    // Only the first enemy loses its castle; the rest of the file stays valid, so the error can be
    // traced to that one key.
    homeless["enemies"][0].erase("castle");
    std::ofstream(dir / "levels" / "NLVL2.json") << homeless.dump();
    // Copied unchanged, so the two level files are the only faulty input.
    std::filesystem::copy(LevelBuilder::AssetsDir() / "environments.json", dir);
    // Cleared so that the errors found below come from this registration and not from the start-up
    // one.
    world.log().Clear();
    EXPECT_EQ(LevelBuilder::RegisterAll(dir), 0);
    EXPECT_TRUE(world.log().ContainsError("NLVL1.json is malformed: 6 enemies, at most 5"));
    EXPECT_TRUE(world.log().ContainsError("NLVL2.json is malformed: a fighter has no home castle"));
}

}  // namespace
}  // namespace scenes

namespace scenes {
namespace {

// The level-end chain after a win, pressed with the mouse from the skin-unlock page to the next
// match: the no-video path a player (or the match driver) takes.
class LevelEndChainTest : public MatchScreensTest {
protected:
    /// A win of level `won` on the screens: the saved level has already moved on.
    game::UnlockSystem* Win(int won) {
        // Set before the match opens, so events from the whole run land in a file the test can
        // read back.
        game::Kestrane::settings.eventsFile = world.dataDir() / "events.jsonl";
        OpenMatch();
        RunToKickOff();
        auto* data = game::UserDataManager::Singleton();
        // Stored before the win screen opens, which therefore sees the level after the win:
        // `Win(4)` leaves 5 and `Win(9)` leaves 10.
        data->UserData.Progress.Level = won + 1;
        data->Save();
        ui->ShowWinGame();
        world.StepSeconds(2.f);  // the page's buttons pop in
        return game::M_Shop::I()->UnlockSystem.Get();
    }
    // Looks for the button under the progress container, so the page must be showing its progress
    // view.
    void PressNext(game::UnlockSystem* page) {
        auto* next = page->ProgressContainer->GetComponentInChildren<game::ButtonNextLevel>();
        ASSERT_NE(next, nullptr);
        Press(next->CurrentButton);
    }
    /// Picks card `index` on the reward-card screen, takes it and waits for continue.
    void TakeCard(game::EndCardItemSelection& cards, std::size_t index) {
        // Leaves the continue button unpressed, so the caller can inspect the cards first. `index`
        // must be a valid card position.
        world.StepFrames(5);
        Press(cards.EndCardItems[index]->CardButton);
        ASSERT_TRUE(world.RunUntil(
            [&] { return cards.GetItemButton->gameObject()->activeInHierarchy(); }, 600));
        // An active button may still be moving into place, so it gets a second to settle before
        // the mouse goes for it.
        world.StepSeconds(1.f);
        Press(cards.GetItemButton);
        ASSERT_TRUE(world.RunUntil(
            [&] { return cards.ContinueButton->gameObject()->activeInHierarchy(); }, 600));
    }
    /// Waits for the leaderboard's continue button and presses it.
    void ContinueFromLeaderboard() {
        game::LeaderBoardSystem* board = ui->LeaderBoardSystem.Get();
        ASSERT_TRUE(
            world.RunUntil([&] { return board->button->gameObject()->activeInHierarchy(); }, 600));
        Press(board->button);
    }
    // Reads the events file afresh, one JSON object per line, and returns the "custom" ones in the
    // order they were written.
    std::vector<Json> LeaderboardEvents() const {
        std::vector<Json> events;
        std::ifstream in(game::Kestrane::settings.eventsFile);
        for (std::string line; std::getline(in, line);) {
            Json event = Json::parse(line);
            if (event["event"] == "custom") events.push_back(event);
        }
        return events;
    }
};

TEST_F(LevelEndChainTest, AWinPaysItsCoinsAndRunsThroughTheLeaderboardToTheNextMatch) {
    game::UnlockSystem* page = Win(4);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // The coins are paid as the page opens, before any press. The same 100 at the end shows that
    // the rest of this chain adds nothing.
    EXPECT_EQ(game::UserDataManager::Singleton()->UserData.Progress.Money, 100);
    PressNext(page);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // Marks that the leaderboard has started; with the saved level at 5 it follows the page
    // directly, with no cards between.
    EXPECT_TRUE(ui->LeaderBoardSystem->once);
    ContinueFromLeaderboard();
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MetaScene"; }, 600));
    const auto events = LeaderboardEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["eventName"], "show_leaderboard");
    EXPECT_EQ(events[1]["eventName"], "hide_leaderboard");
    // The show and hide events must both carry the rank that was saved, not the one held before
    // the win.
    const int stored = PlayerPrefs::GetInt(game::LeaderboardLayoutView::kRankKey);
    for (const Json& event : events) EXPECT_EQ(event["eventProperties"]["new_rank"], stored);
    const auto saved = game::UserDataManager::Singleton();
    EXPECT_EQ(saved->UserData.Progress.Money, 100);
}

TEST_F(LevelEndChainTest, EveryFewLevelsTheRewardCardsComeBeforeTheLeaderboard) {
    game::UnlockSystem* page = Win(9);  // the saved level becomes 10
    PressNext(page);
    ASSERT_TRUE(ui->EndCardItemSelection->activeSelf());
    auto* cards = ui->EndCardItemSelection->GetComponent<game::EndCardItemSelection>();
    TakeCard(*cards, 1);
    // The win's 100 coins are the floor. What the picked card adds is left open.
    EXPECT_GE(game::UserDataManager::Singleton()->UserData.Progress.Money, 100);
    Press(cards->ContinueButton);
    // The leaderboard starts only after the cards are left, so its flag is awaited before its
    // button is looked for.
    ASSERT_TRUE(world.RunUntil([&] { return ui->LeaderBoardSystem->once; }, 600));
    ContinueFromLeaderboard();
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MetaScene"; }, 600));
}

TEST_F(LevelEndChainTest, FreeLooksDisabledUntilThePickLaysTheCardsOut) {
    game::UnlockSystem* page = Win(9);
    PressNext(page);
    auto* cards = ui->EndCardItemSelection->GetComponent<game::EndCardItemSelection>();
    world.StepFrames(5);
    const auto plate = [&](std::size_t i) {
        return cards->EndCardItems[i]->FreeButton->GetComponent<engine::Image>();
    };
    const auto caption = [&](std::size_t i) {
        return cards->EndCardItems[i]->FreeButton->GetComponentInChildren<engine::Text>();
    };
    for (std::size_t i = 0; i < cards->EndCardItems.size(); ++i) {
        EXPECT_FALSE(cards->EndCardItems[i]->FreeButton->Enable) << i;
        // Plate and caption are checked separately, since fading one does not fade the other.
        EXPECT_LT(plate(i)->tint.a, 1.f) << i;
        EXPECT_LT(caption(i)->tint.a, 1.f) << i;
    }
    TakeCard(*cards, 1);
    world.StepFrames(2);
    // Card 1 was picked, so the two left over are 0 and 2. The picked card's own free button is
    // not checked.
    for (std::size_t i : {0u, 2u}) {
        EXPECT_TRUE(cards->EndCardItems[i]->FreeButton->Enable) << i;
        EXPECT_EQ(plate(i)->tint.a, 1.f) << i;
        EXPECT_EQ(caption(i)->tint.a, 1.f) << i;
    }
}

// The left card picked: the first card left over slides to its side of the middle, the nearest
// place to it (the right card is the mirror case).
TEST_F(LevelEndChainTest, AfterAPickTheOtherCardsSlideBesideThePickedOneWithoutCoveringIt) {
    game::UnlockSystem* page = Win(9);
    PressNext(page);
    auto* cards = ui->EndCardItemSelection->GetComponent<game::EndCardItemSelection>();
    TakeCard(*cards, 0);
    std::vector<engine::Rect> rects;
    // `TakeCard` returns once the continue button is up, and the places are read then, after the
    // cards have been laid out.
    for (const auto& card : cards->EndCardItems)
        rects.push_back(engine::RectTransformOf(card.Get())->WorldRect());
    const engine::Vector2 screen = engine::UiRegistry::screenSize();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i].xMin(), 0.f) << i;
        EXPECT_LE(rects[i].xMax(), screen.x) << i;
        // Starting at i + 1 compares each pair once and never a card with itself: three cards give
        // 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].Overlaps(rects[j])) << "cards " << i << " and " << j;
    }
}

TEST_F(LevelEndChainTest, UnderExtraRewardsTheClaimAndTheReviveScreenShowABonusItem) {
    // Both settings must be in place before `Win`, because it opens the match and its screens
    // under them.
    game::Kestrane::settings.cohort = "ExtraRewards";
    game::Kestrane::settings.abTests = "ExtraRewards";
    game::UnlockSystem* page = Win(4);
    ASSERT_EQ(page->CurrentPage, game::UnlockSystem::PageType::Progress);
    auto* claim = page->ProgressContainer->GetComponentInChildren<game::ButtonClaim>();
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->Extra);
    EXPECT_TRUE(claim->Extra->gameObject()->activeInHierarchy());
    ASSERT_TRUE(claim->Extra->item);
    // The bonus button has to show the icon of the item it actually holds, not a default picture.
    EXPECT_EQ(claim->Extra->image->sprite, claim->Extra->item->IconImage->sprite);
    EXPECT_TRUE(claim->Extra->transform()->GetChild(0)->gameObject()->activeSelf());

    game::ReviveControlle* revive = game::ReviveControlle::singleton.Get();
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(revive->Extra);
    // Checks the concrete type behind the revive screen's reference: any other kind of object
    // gives null and fails the next line.
    auto* bonus = dynamic_cast<game::ButtonExtraReward*>(revive->Extra.Get());
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->gameObject()->activeSelf());
}

}  // namespace
}  // namespace scenes
