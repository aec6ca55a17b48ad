#include "scenes/game_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "engine/assets/catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/io/player_prefs.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"

namespace scenes {
namespace {

using engine::GameObject;

class GameSceneTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        game::Kestrane::settings = {};
        RegisterScenes(world.engine().Scenes());
        LevelBuilder::RegisterAll(LevelBuilder::AssetsDir());
    }
    void TearDown() override { game::Kestrane::settings = {}; }
    /// Opens `Game` and runs until the arena is laid out.
    game::Level* OpenGame() {
        world.engine().Scenes().LoadScene("Game");
        const bool laidOut =
            world.RunUntil([this] { return LogIndex("Arena laid out") >= 0; }, 600);
        EXPECT_TRUE(laidOut);
        return engine::FindObjectOfType<game::Level>();
    }
    int LogIndex(const std::string& fragment) const {
        const auto& lines = world.log().Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(GameSceneTest, FreshStartLoadsLevelOneLiftsTheCoverAndLaysOutTheArena) {
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject()->name, "NLVL1");
    EXPECT_LT(LogIndex("Level in place: loading covers lift"), LogIndex("Arena laid out"));
    EXPECT_GE(level->ActiveBlocks.size(), 100u);
    EXPECT_EQ(level->EnemyCount, 2);
    for (const auto& enemy : level->Enemies) EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_NE(GameObject::Find("Hero"), nullptr);
    world.StepFrames(5);
    EXPECT_NE(GameObject::Find("ENV1"), nullptr);
    for (const auto& line : world.log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(GameSceneTest, HeroWalkingThroughBricksIntoItsDropCircleRaisesItsCastle) {
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    game::Hero* hero = game::Hero::Singleton();
    auto* manager = game::GameManager::Singleton();
    ASSERT_TRUE(hero != nullptr && manager != nullptr);
    EXPECT_EQ(hero->level.Get(), level);
    manager->StartMatch();
    manager->OnGameStart.Invoke();
    world.StepFrames(2);
    // Walk over the ground bricks, one after another, until at least 21 are carried.
    while (hero->BackStack.size() < 21 && !level->ActiveBlocks.empty()) {
        const engine::Vector3 brick = level->ActiveBlocks.front()->position();
        hero->transform()->SetPosition({brick.x, hero->transform()->position().y, brick.z});
        world.StepFrames(2);
    }
    ASSERT_GE(hero->BackStack.size(), 21u);
    world.StepSeconds(0.5f);
    game::Castle* castle = hero->Castles.at(0).Get();
    const engine::Vector3 home = castle->transform()->position();
    hero->transform()->SetPosition({home.x + 2.f, hero->transform()->position().y, home.z});
    EXPECT_TRUE(world.RunUntil([&] { return castle->castleIndex == 1; }, 600));
    EXPECT_GE(LogIndex("Castle level up => PlayerCastle level 2"), 0);
}

TEST_F(GameSceneTest, TutorialCohortLoadsTheTutorialWithItsEnemyWaiting) {
    // The cohort manager comes from the opening scene, its cohort decided from the kit.
    game::Kestrane::settings.cohort = "Tutorial";
    game::Kestrane::settings.abTests = "Tutorial";
    GameObject* cohort = GameObject::Create("M_AB");
    engine::DontDestroyOnLoad(cohort);
    cohort->AddComponent<game::M_AB>()->CurrentAB = static_cast<int>(game::AB::Tutorial);
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject()->name, "NTUT");
    EXPECT_TRUE(level->Enemies.empty());
    EXPECT_FALSE(GameObject::Find("TutorialEnemy"));
    EXPECT_NE(level->transform()->Find("TutorialEnemy"), nullptr);
}

TEST_F(GameSceneTest, SavedLevelEightLoadsLevelFiveInZoneTwo) {
    auto* user = GameObject::Create("UserDataManager")->AddComponent<game::UserDataManager>();
    engine::DontDestroyOnLoad(user->gameObject());
    user->UserData.Progress.Level = 8;
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject()->name, "NLVL5");
    world.StepFrames(5);
    EXPECT_NE(GameObject::Find("ENV2"), nullptr);
}

TEST_F(GameSceneTest, EveryLevelAndZoneIsInTheCatalogue) {
    for (const std::string key : {"NLVL1", "NLVL2", "NLVL3", "NLVL4", "NLVL5", "NLVL6", "NTUT"})
        EXPECT_TRUE(engine::Catalogue::Contains(key)) << key;
    for (int zone = 1; zone <= 11; ++zone)
        EXPECT_TRUE(engine::Catalogue::Contains("ENV" + std::to_string(zone))) << zone;
}

TEST_F(GameSceneTest, BadLevelFileIsLoggedByNameAndLeftOut) {
    const std::filesystem::path dir = world.dataDir() / "assets";
    std::filesystem::create_directories(dir / "levels");
    std::ofstream(dir / "levels" / "NLVL1.json") << R"({"key": "NLVL1", "ground": [40, 40]})";
    std::ofstream(dir / "levels" / "NLVL2.json") << "{ not json";
    world.log().Clear();
    EXPECT_EQ(LevelBuilder::RegisterAll(dir), 0);
    EXPECT_TRUE(world.log().ContainsError("NLVL1.json"));
    EXPECT_TRUE(world.log().ContainsError("NLVL2.json"));
    EXPECT_TRUE(world.log().ContainsError("environments.json"));
}

}  // namespace
}  // namespace scenes
