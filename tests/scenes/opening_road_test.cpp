/*
 * Runs the opening scene from a prepared state and checks which scene it leads to and what it
 * leaves behind. Preferences, save files and settings must be in place before RunOpening, because
 * that call plays the whole opening through to the next scene. Tests that prepare no save meet the
 * game as a new player, while SaveLevel writes the record of a returning one. The results are read
 * from the active scene, the world's log, its data folder and the managers that outlive the
 * opening.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/player_prefs.h"
#include "engine/io/save_file_codec.h"
#include "meta/shop/m_shop.h"
#include "scenes/level_builder.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "shell/quellon_localizer.h"
#include "shell/scene_transition.h"
#include "tests/scenes/program_world.h"
#include "tests/support/test_world.h"

namespace scenes {
namespace {

using namespace engine;

class OpeningRoadTest : public engine::testing::WorldTest {
protected:
    // The program's scenes are registered before each test body, so loading by number or name
    // works from its first line.
    void SetUp() override { ProgramWorld::Register(world.engine()); }

    // The braces are a literal part of the file name; nothing is filled in here.
    std::filesystem::path SavePath() const { return world.dataDir() / "PlayerProgress_{0}.dat"; }
    std::string ActiveScene() { return world.engine().Scenes().GetActiveScene()->name(); }
    // Loads the opening scene and runs until the first scene change has completed.
    bool RunOpening() {
        world.engine().Scenes().LoadScene(0);
        // One frame is stepped first so that the opening becomes the active scene. The condition
        // below accepts any other name, so asking too early could end the wait before the opening
        // has run.
        world.StepFrame();
        return world.RunUntil([&] { return ActiveScene() != "Opening"; }, 600);
    }
    // Writes the smallest record that carries a level: for 3 the text is
    // {"UserName":"Player","Progress":{"Level":3}}. The two preferences are the ones a first
    // opening leaves at 1, so the player counts as a returning one.
    void SaveLevel(int level) {
        PlayerPrefs::SetInt("UserContent", 1);
        PlayerPrefs::SetInt("NewUI", 1);
        const std::string json =
            R"({"UserName":"Player","Progress":{"Level":)" + std::to_string(level) + "}}";
        ASSERT_TRUE(Files::WriteAtomic(SavePath(), SaveFileCodec::Encode(json)));
    }
};

TEST_F(OpeningRoadTest, ANewPlayerGoesToTheGameBehindTheStandardCover) {
    ASSERT_TRUE(RunOpening());
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_TRUE(world.log().Contains("Loading Scene => Game"));
    EXPECT_TRUE(world.log().Contains("当前为白包"));
    EXPECT_EQ(PlayerPrefs::GetInt("AppLoading"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("UserContent"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NewUI"), 1);
    EXPECT_TRUE(Files::Exists(SavePath()));
    EXPECT_EQ(Time::targetFrameRate(), 120);
    // The managers made in the opening scene are still reachable.
    ASSERT_NE(game::M_AB::Singleton(), nullptr);
    EXPECT_EQ(game::M_AB::Singleton()->CurrentAB, 0);
    ASSERT_TRUE(game::SceneTransition::Singleton);
    // The scene has already changed here, yet the cover is still held. The two events are
    // separate, and the wait below covers the second.
    EXPECT_TRUE(game::SceneTransition::Singleton->StandartTransition->IsFrozen());
    // The cover lifts only once the level has spawned.
    EXPECT_TRUE(world.RunUntil(
        [] { return !game::SceneTransition::Singleton->StandartTransition->IsFrozen(); }, 300));
    EXPECT_TRUE(world.log().Contains("Level in place: loading covers lift"));
}

// Every language the system's locale can map to is one the opening supports: none stops the
// localisation set-up.
TEST_F(OpeningRoadTest, EverySystemLanguageStartsTheLocalisation) {
    // The environment belongs to the whole process, so the old values are kept for restoring. They
    // are copied into strings because the pointer from getenv may not survive later changes, and
    // an empty optional separates an unset variable from an empty one.
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        kept.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        // LC_ALL and LC_MESSAGES take precedence over LANG, so either of them left set would hide
        // the locale under test.
        unsetenv(variable);
    }
    for (const char* locale : {"id_ID.UTF-8", "en_US", "fr_FR", "de_DE", "it_IT", "ja_JP", "ko_KR",
                               "pt_BR", "ru_RU", "es_ES", "tr_TR", "zh_CN", "zh_TW"}) {
        setenv("LANG", locale, 1);
        // Clearing the log ties any error found to the current locale and not to an earlier one in
        // the loop.
        world.log().Clear();
        world.engine().Scenes().LoadScene(0);
        world.StepFrames(2);
        EXPECT_FALSE(world.log().ContainsError("Unsupported language")) << locale;
        EXPECT_TRUE(game::QuellonLocalizer::GetCurrentLanguage().has_value()) << locale;
    }
    // The checks in the loop above are EXPECT and not ASSERT, so a failing locale still reaches
    // this restoration.
    for (const auto& [variable, value] : kept)
        if (value)
            setenv(variable, value->c_str(), 1);
        else
            unsetenv(variable);
}

TEST_F(OpeningRoadTest, TheShopIsShownAndACoverLeavingTheGameClosesTheUnlockPage) {
    ASSERT_TRUE(RunOpening());
    game::M_Shop* shop = game::M_Shop::I();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    // The first cover must have lifted before another change of scene is started.
    ASSERT_TRUE(world.RunUntil(
        [] { return !game::SceneTransition::Singleton->StandartTransition->IsFrozen(); }, 300));
    GameObject* page = shop->UnlockSystem->gameObject();
    page->SetActive(true);
    game::SceneTransition::Singleton->TranslateScene(game::QuellonScene::MetaScene, true,
                                                     std::nullopt, false);
    EXPECT_TRUE(world.RunUntil([page] { return !page->activeSelf(); }, 300));
}

TEST_F(OpeningRoadTest, AnalyticsEventsAreWrittenOneJsonLinePerEvent) {
    const auto events = world.dataDir() / "events.jsonl";
    game::Kestrane::settings.eventsFile = events;
    ASSERT_TRUE(RunOpening());
    world.StepSeconds(2.f);
    // A missing file reads as empty text and fails the next assertion instead of stopping here.
    const std::string text = Files::ReadAll(events).value_or("");
    ASSERT_FALSE(text.empty());
    std::size_t lines = 0;
    // Walks from one newline to the next: in "{}\n{}\n" the ends are at 2 and 5, giving two lines.
    // Text after the last newline is not visited, which is why the final character is checked
    // separately. The parser is told not to throw and returns a discarded value for bad JSON.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1, ++lines)
        EXPECT_FALSE(Json::parse(text.substr(start, end - start), nullptr, false).is_discarded());
    EXPECT_GE(lines, 1u);
    EXPECT_EQ(text.back(), '\n');
}

// Level 3 is the lowest that leads to the menu, so this tests the boundary itself.
TEST_F(OpeningRoadTest, FromLevelThreeTheMenuSceneLoadsAndTheCoverLifts) {
    SaveLevel(3);
    ASSERT_TRUE(RunOpening());
    EXPECT_EQ(ActiveScene(), "MetaScene");
    world.StepSeconds(1.f);
    EXPECT_FALSE(game::SceneTransition::Singleton->StandartTransition->IsFrozen());
}

TEST_F(OpeningRoadTest, ACorruptSaveFileIsKeptBesideAndTheGameStartsFresh) {
    PlayerPrefs::SetInt("UserContent", 1);
    PlayerPrefs::SetInt("NewUI", 1);
    // Written without the codec, so decoding must fail.
    ASSERT_TRUE(Files::WriteAtomic(SavePath(), "not a save file"));
    ASSERT_TRUE(RunOpening());
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_TRUE(world.log().ContainsError("PlayerProgress_{0}.dat"));
    auto aside = SavePath();
    // The suffix is appended to the full name, giving a name ending in ".dat.bad". The damaged
    // content must be there unchanged.
    aside += ".bad";
    EXPECT_EQ(Files::ReadAll(aside).value_or(""), "not a save file");
}

TEST_F(OpeningRoadTest, TheKitCohortDecidesTheFlags) {
    game::Kestrane::settings.cohort = "Tutorial";
    game::Kestrane::settings.abTests = "Tutorial";
    ASSERT_TRUE(RunOpening());
    EXPECT_TRUE(game::M_AB::Singleton()->CurrentABCheck(game::AB::Tutorial));
}

}  // namespace
}  // namespace scenes
