/*
 * Opens the `Game` scene inside a simulated world and checks what a player would find there: the
 * level chosen, its zone, colours, castles, cameras, sounds and match flow. The fixture registers
 * scenes and level files first, and its helpers then load the scene and step the world until the
 * log says the arena is laid out. From there the tests read the level and the singletons the scene
 * has set up, stepping further frames where an effect needs time. Saved progress and cohort are
 * read during loading, so a test that wants a particular level puts them in place before it opens
 * the scene.
 */
#include "scenes/game_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <algorithm>
#include <vector>

#include "arena/actors/damage_heal_pop_up_manager.h"
#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/actors/i_power_up_fx.h"
#include "arena/camera_input/camera_manager.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/camera_input/kamerin_shake.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/game_timer.h"
#include "arena/match/handle_level_asset_reference.h"
#include "arena/match/level.h"
#include "arena/match/particle_manager.h"
#include "arena/match/zoning_scriptable_object.h"
#include "arena/pickups/block.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/io/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/off_screen_indicator.h"
#include "engine/render/render_registry.h"
#include "engine/ui/text.h"
#include "meta/hud/ui_manager.h"
#include "scenes/camera_rig.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/audio_groups.h"
#include "shell/audio_manager.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "shell/pool_system.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"
#include "tournament/fake_names.h"

namespace scenes {
namespace {

using engine::GameObject;

class GameSceneTest : public engine::testing::WorldTest {
protected:
    // Both registrations have to come before the first load: scenes are opened by name, and levels
    // are looked up by catalogue key.
    void SetUp() override {
        RegisterScenes(world.engine().Scenes());
        LevelBuilder::RegisterAll(LevelBuilder::AssetsDir());
    }
    /// Opens `Game` and runs until the arena is laid out.
    game::Level* OpenGame() {
        world.engine().Scenes().LoadScene("Game");
        return WaitForArena();
    }
    // The log line is the signal that loading is over. A wait that runs out is recorded as a
    // failure but does not stop the test, so the result may still be null and callers check it
    // before use. The search covers the whole log, so a line left from an earlier load would end
    // the wait at once.
    game::Level* WaitForArena() {
        const bool laidOut =
            world.RunUntil([this] { return LogIndex("Arena laid out") >= 0; }, 600);
        EXPECT_TRUE(laidOut);
        return engine::FindObjectOfType<game::Level>();
    }
    /// Opens `Game` at `savedLevel` (the user record kept across the load).
    game::Level* OpenGameAt(int savedLevel) {
        // The record is created on the first call only. It survives scene loads, so later calls in
        // the same test find it through the singleton and just change the level.
        if (game::UserDataManager::Singleton() == nullptr) {
            auto* user =
                GameObject::Create("UserDataManager")->AddComponent<game::UserDataManager>();
            engine::DontDestroyOnLoad(user->gameObject());
        }
        game::UserDataManager::Singleton()->UserData.Progress.Level = savedLevel;
        // Without this, a second load in one test would match the previous load's "Arena laid out"
        // line and return before the new level is ready.
        world.log().Clear();
        return OpenGame();
    }
    // Puts the cohort both in the settings, by name, and in an `M_AB` component, by number, so the
    // two agree. Call it before opening the scene. The object outlives loads, so each later load
    // in the same test sees this cohort too.
    static void UseCohort(game::AB cohort) {
        // The enum value is used as the index, so the names have to stand in the same order as the
        // enum.
        game::Kestrane::settings.cohort = std::string(game::kABNames[static_cast<int>(cohort)]);
        game::Kestrane::settings.abTests = game::Kestrane::settings.cohort.value_or("");
        GameObject* object = GameObject::Create("M_AB");
        engine::DontDestroyOnLoad(object);
        object->AddComponent<game::M_AB>()->CurrentAB = static_cast<int>(cohort);
    }
    // `index` counts from zero while the scenery keys count from one: index 1 goes with `ENV2`. An
    // index past the end throws from `at`.
    static engine::Material* ZoneMaterial(int index) {
        return engine::Resources::Load<game::ZoningScriptableObject>(
                   "ScriptableObjects/ZoningScriptableObject")
            ->ZoneTempletes.at(index)
            .Material.get();
    }
    // Reads the shared material so that a plain pointer comparison with `ZoneMaterial` tells which
    // zone the ground wears.
    static engine::Material* GroundMaterial(const game::Level& level) {
        return level.transform()
            ->Find("Ground")
            ->GetComponent<engine::MeshRenderer>()
            ->sharedMaterial();
    }
    // Gives the position of the first line containing `fragment`, or -1 if there is none.
    // Positions can be compared to prove order: a line at 3 was logged before one at 7.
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
    // The enemies exist as soon as the arena is laid out but stay inactive at this point.
    for (const auto& enemy : level->Enemies) EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_NE(GameObject::Find("Hero"), nullptr);
    // The zone scenery is not expected at once, so a few frames pass before it is looked for.
    world.StepFrames(5);
    EXPECT_NE(GameObject::Find("ENV1"), nullptr);
    for (const auto& line : world.log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    // The loop above only rejects lines logged as errors. A missing resource reported at a milder
    // level is caught here by its text.
    EXPECT_EQ(LogIndex("Resource not found"), -1);
}

TEST_F(GameSceneTest, TheMatchReachesTheScreensOfItsScene) {
    ASSERT_NE(OpenGame(), nullptr);
    game::GameManager* match = game::GameManager::Singleton();
    ASSERT_NE(match, nullptr);
    // Held as the interface, so the comparison below is between two pointers of the same type.
    const game::IMatchScreens* screens = game::UIManager::singleton.Get();
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(match->UIManager.Get(), screens);
}

TEST_F(GameSceneTest, HeroWalkingThroughBricksIntoItsDropCircleRaisesItsCastle) {
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    game::Hero* hero = game::Hero::Singleton();
    auto* manager = game::GameManager::Singleton();
    ASSERT_TRUE(hero != nullptr && manager != nullptr);
    EXPECT_EQ(hero->level.Get(), level);
    // Starts the match by hand instead of waiting out the matchmaking overlay. The start event is
    // raised separately because other objects listen to it.
    manager->StartMatch();
    manager->OnGameStart.Invoke();
    world.StepFrames(2);
    // Walk over the ground bricks, one after another, until at least 21 are carried.
    while (hero->BackStack.size() < 21 && !level->ActiveBlocks.empty()) {
        // The position is copied before any frame runs, since the brick may move once it is picked
        // up. Taking the front of the list each time relies on carried bricks leaving
        // `ActiveBlocks`.
        const engine::Vector3 brick = level->ActiveBlocks.front()->position();
        hero->transform()->SetPosition({brick.x, hero->transform()->position().y, brick.z});
        world.StepFrames(2);
    }
    // The loop also ends when the level runs out of bricks, so the count has to be confirmed
    // before going on.
    ASSERT_GE(hero->BackStack.size(), 21u);
    world.StepSeconds(0.5f);
    game::Castle* castle = hero->Castles.at(0).Get();
    const engine::Vector3 home = castle->transform()->position();
    // Two units to the side of the castle, at the hero's own height, is close enough to count as
    // standing in the drop circle.
    hero->transform()->SetPosition({home.x + 2.f, hero->transform()->position().y, home.z});
    // `castleIndex` counts from zero while the log counts levels from one. One upgrade therefore
    // gives index 1, the text "level 2" and the camera distance `kDistances[1]`.
    EXPECT_TRUE(world.RunUntil([&] { return castle->castleIndex == 1; }, 600));
    EXPECT_GE(LogIndex("Castle level up => PlayerCastle level 2"), 0);
    // The camera framing widens with the castle.
    ASSERT_NE(game::CameraManager::Singleton(), nullptr);
    EXPECT_FLOAT_EQ(game::CameraManager::Singleton()->GetCameraDistance(),
                    CameraRig::kDistances[1]);
}

TEST_F(GameSceneTest, TutorialCohortLoadsTheTutorialWithItsEnemyWaiting) {
    // The cohort manager comes from the opening scene, its cohort decided from the kit.
    UseCohort(game::AB::Tutorial);
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject()->name, "NTUT");
    // The tutorial's opponent is not in the level's enemy list. The search by name misses it while
    // the search among the level's children finds it, which is how an inactive object behaves:
    // present, but not yet in play.
    EXPECT_TRUE(level->Enemies.empty());
    EXPECT_FALSE(GameObject::Find("TutorialEnemy"));
    EXPECT_NE(level->transform()->Find("TutorialEnemy"), nullptr);
    world.StepFrames(5);
    EXPECT_TRUE(GameObject::Find("WaterObj"));  // no zone scenery around the tutorial
}

// The saved level is a step in the progression, not the number of a layout: level 8 is played on
// `NLVL5`. The record is made before the load because the scene picks its level from it.
TEST_F(GameSceneTest, SavedLevelEightLoadsLevelFiveInZoneTwo) {
    auto* user = GameObject::Create("UserDataManager")->AddComponent<game::UserDataManager>();
    engine::DontDestroyOnLoad(user->gameObject());
    user->UserData.Progress.Level = 8;
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject()->name, "NLVL5");
    EXPECT_EQ(GroundMaterial(*level), ZoneMaterial(1));
    world.StepFrames(5);
    EXPECT_NE(GameObject::Find("ENV2"), nullptr);
}

TEST_F(GameSceneTest, ANewPlayersGroundWearsTheFirstZoneAndItsFightersStandOnIt) {
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GroundMaterial(*level), ZoneMaterial(0));
    const float groundTop =
        level->transform()->Find("Ground")->GetComponent<engine::MeshRenderer>()->bounds().max().y;
    EXPECT_NEAR(groundTop, LevelBuilder::kGroundTop, 1e-4f);
    // The hero goes first, then every enemy, so the same checks of height and distance cover all
    // fighters.
    std::vector<game::Actor*> fighters{game::Hero::Singleton()};
    for (const auto& enemy : level->Enemies) fighters.push_back(enemy.Get());
    for (game::Actor* fighter : fighters) {
        SCOPED_TRACE(fighter->gameObject()->name);
        EXPECT_NEAR(fighter->transform()->position().y, groundTop, 1e-4f);
        // The body, not a brick it picked up where it spawned beside a pile.
        std::vector<engine::MeshRenderer*> renderers;
        // Passing `true` includes inactive children, which matters because the enemies have not
        // been activated yet.
        fighter->GetComponentsInChildren(renderers, true);
        const engine::MeshRenderer* bodyRenderer = nullptr;
        // Takes the first renderer that carries no `Block`, so that a carried brick is never
        // measured as the body.
        for (const engine::MeshRenderer* renderer : renderers)
            if (bodyRenderer == nullptr && renderer->GetComponent<game::Block>() == nullptr)
                bodyRenderer = renderer;
        ASSERT_NE(bodyRenderer, nullptr);
        EXPECT_NEAR(bodyRenderer->bounds().min().y, groundTop, 1e-3f);
        // At its castle's spot: the castles stand 4 m behind the spots in every level.
        EXPECT_NEAR(engine::Vector3::Distance(fighter->transform()->position(),
                                              fighter->Castles.at(0)->transform()->position()),
                    4.f, 0.1f);
    }
    world.StepFrames(5);
    EXPECT_FALSE(GameObject::Find("WaterObj"));  // the zone scenery replaces the water
}

TEST_F(GameSceneTest, TheHeroItsCastleAndItsStandingsRowShareAColourNoEnemyWears) {
    // Two saved levels are tried, so the colour match does not hold merely by chance of one
    // layout.
    for (int saved : {1, 6}) {
        game::Level* level = OpenGameAt(saved);
        ASSERT_NE(level, nullptr);
        const game::Hero* hero = game::Hero::Singleton();
        // The hero's own colour is the reference. Its material, its castle and its name in the
        // standings must equal it, while each enemy and enemy castle must differ from it.
        const engine::Color color = hero->color;
        SCOPED_TRACE(level->gameObject()->name);
        EXPECT_EQ(hero->renderer->sharedMaterial()->color(), color);
        EXPECT_EQ(level->PlayerCastle->visualSpriteShape->Color, color);
        EXPECT_EQ(game::UIManager::singleton.Get()->HeroTmp->color, color);
        for (const auto& enemy : level->Enemies) {
            EXPECT_NE(enemy->color, color) << enemy->gameObject()->name;
            EXPECT_NE(enemy->Castles.at(0)->visualSpriteShape->Color, color);
        }
    }
}

TEST_F(GameSceneTest, TheSceneHoldsItsPoolsSoundsLabelsAndLevelOrder) {
    // The scene is opened step by step instead of through `OpenGame`, because the loading labels
    // have to be caught before the arena is ready and their canvas is gone.
    world.engine().Scenes().LoadScene("Game");
    world.StepFrame();
    std::vector<engine::Ref<engine::Text>> labels;
    for (const char* name : {"LoadingText", "LoadingText2", "LoadingSceneText"})
        labels.emplace_back(GameObject::Find(name)->GetComponent<engine::Text>());
    // One more frame lets the labels receive their text after they have been found.
    world.StepFrame();
    for (const auto& label : labels) EXPECT_EQ(label->text(), "Loading...");
    ASSERT_TRUE(WaitForArena());
    EXPECT_FALSE(GameObject::Find("LoadingCanvas"));  // gone once the level is in place

    game::PoolSystem* pools = game::PoolSystem::singleton.Get();
    ASSERT_NE(pools, nullptr);
    ASSERT_FALSE(pools->SpawnObjects.empty());
    EXPECT_EQ(pools->SpawnObjects[0].obj->name, "Arrow");
    EXPECT_NE(pools->transform()->Find("SimplePool.Arrow"), nullptr);

    game::AudioManager* audio = game::AudioManager::Singleton.Get();
    ASSERT_NE(audio, nullptr);
    audio->Play(game::AudioType::Win);
    // `back()` is the most recent sound played, so this has to be read straight after `Play`.
    EXPECT_EQ(engine::AudioService::Current().recorder().Plays().back().clipName, "Win");
    ASSERT_NE(game::AudioGroups::singleton.Get(), nullptr);
    game::AudioGroups::singleton->PlayPlayerHit();
    EXPECT_EQ(engine::AudioService::Current().recorder().Plays().back().sourceName, "Hero");

    auto* loader =
        GameObject::Find("GameInstaller")->GetComponent<game::HandleLevelAssetReference>();
    // Guards the reads below: with seven entries or more, both index 1 and the last entry exist.
    ASSERT_GE(loader->LevelOrder.size(), 7u);
    // The order holds layout numbers that complete a catalogue key, so an entry of 5 becomes
    // "NLVL5".
    for (const std::string& key : {"NLVL" + std::to_string(loader->LevelOrder[1]),
                                   "NLVL" + std::to_string(loader->LevelOrder.back())})
        EXPECT_TRUE(engine::Catalogue::Contains(key)) << key;
}

TEST_F(GameSceneTest, EveryHomeCastleLinksToTheBalistaBesideIt) {
    // Finds the closest balista by a linear scan. The comparison is strict, so on a tie the
    // earlier one in the list wins, and a level without any gives null.
    const auto nearest = [](const game::Level& level, const game::Castle& castle) {
        game::Balista* best = nullptr;
        for (const auto& balista : level.Balistas)
            if (best == nullptr || engine::Vector3::Distance(balista->transform()->position(),
                                                             castle.transform()->position()) <
                                       engine::Vector3::Distance(best->transform()->position(),
                                                                 castle.transform()->position()))
                best = balista.Get();
        return best;
    };
    // Checks the link in both directions: the castle points to its nearest balista, and that
    // balista names the castle's fighter as its owner.
    const auto check = [&](game::Level& level) {
        SCOPED_TRACE(level.gameObject()->name);
        std::vector<game::Actor*> fighters{game::Hero::Singleton()};
        for (const auto& enemy : level.Enemies) fighters.push_back(enemy.Get());
        for (game::Actor* fighter : fighters) {
            game::Castle* home = fighter->Castles.at(0).Get();
            EXPECT_EQ(home->Balista.Get(), nearest(level, *home)) << fighter->gameObject()->name;
            EXPECT_EQ(home->Balista->ActorBelong.Get(), fighter);
        }
    };
    for (int saved = 1; saved <= 6; ++saved)
        if (game::Level* level = OpenGameAt(saved)) check(*level);
    // Switched only after the numbered levels are done, because the cohort object persists and
    // makes the following load open the tutorial, whatever level is saved.
    UseCohort(game::AB::Tutorial);
    game::Level* tutorial = OpenGameAt(1);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->gameObject()->name, "NTUT");
    check(*tutorial);
}

// Needs every object of the level active before the level wakes (the engine's activation order).
TEST_F(GameSceneTest, ANewPlayersLevelListsItsEnemiesCastlesAndHero) {
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    std::vector<engine::Transform*> listed;
    for (const auto& target : level->Damageable) listed.push_back(target->transform());
    std::vector<engine::Transform*> expected{game::Hero::Singleton()->transform()};
    for (const auto& enemy : level->Enemies) {
        expected.push_back(enemy->transform());
        expected.push_back(enemy->Castles.at(0)->transform());
    }
    expected.push_back(level->PlayerCastle->transform());
    for (engine::Transform* target : expected)
        EXPECT_NE(std::find(listed.begin(), listed.end(), target), listed.end())
            << target->gameObject()->name;
    // Together with the search above, equal sizes mean the list holds exactly these targets, with
    // no extras or repeats. With two enemies that is one hero, two enemies with a castle each, and
    // the player's castle: 1 + 4 + 1 = 6.
    EXPECT_EQ(listed.size(), expected.size());
}

TEST_F(GameSceneTest, EveryLevelAndZoneIsInTheCatalogue) {
    for (const std::string key : {"NLVL1", "NLVL2", "NLVL3", "NLVL4", "NLVL5", "NLVL6", "NTUT"})
        EXPECT_TRUE(engine::Catalogue::Contains(key)) << key;
    // Scenery keys start at `ENV1`, so the count begins at one.
    for (int zone = 1; zone <= 11; ++zone)
        EXPECT_TRUE(engine::Catalogue::Contains("ENV" + std::to_string(zone))) << zone;
}

TEST_F(GameSceneTest, BadLevelFileIsLoggedByNameAndLeftOut) {
    const std::filesystem::path dir = world.dataDir() / "assets";
    std::filesystem::create_directories(dir / "levels");
    // The first file is valid JSON but holds little besides its key and ground; the second cannot
    // be parsed at all. Each temporary stream closes at the end of its statement, so the contents
    // are on disk before they are read.
    std::ofstream(dir / "levels" / "NLVL1.json") << R"({"key": "NLVL1", "ground": [40, 40]})";
    std::ofstream(dir / "levels" / "NLVL2.json") << "{ not json";
    // `SetUp` has already registered the real assets, so the log is emptied to make sure the
    // errors below come from this call.
    world.log().Clear();
    EXPECT_EQ(LevelBuilder::RegisterAll(dir), 0);
    EXPECT_TRUE(world.log().ContainsError("NLVL1.json"));
    EXPECT_TRUE(world.log().ContainsError("NLVL2.json"));
    // No such file was written to the folder, so its absence has to be reported as well.
    EXPECT_TRUE(world.log().ContainsError("environments.json"));
}

TEST_F(GameSceneTest, TheCameraFollowsTheHeroFromKickOffAndEveryFighterWearsAHealthBar) {
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    game::CameraManager* cameras = game::CameraManager::Singleton();
    ASSERT_NE(cameras, nullptr);
    ASSERT_TRUE(cameras->GamePlayCamera);
    EXPECT_EQ(cameras->cam.Get(), engine::Camera::main());
    EXPECT_FLOAT_EQ(cameras->GetCameraDistance(), CameraRig::kDistances[0]);
    EXPECT_EQ(cameras->GamePlayCamera->Follow.Get(), game::Hero::Singleton()->transform());
    // The matchmaking overlay slides away, the gameplay camera goes live and the enemies' bars
    // carry their matchmaking names.
    ASSERT_TRUE(world.RunUntil([] { return game::GameManager::Singleton()->isStarted; }, 3000));
    EXPECT_TRUE(cameras->GamePlayCamera->gameObject()->activeSelf());
    // Gives the camera brain a chance to pick up the camera that has just gone live.
    world.StepFrames(2);
    auto* brain = engine::Camera::main()->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->activeVirtualCamera(), cameras->GamePlayCamera.Get());
    ASSERT_TRUE(game::Hero::Singleton()->healthBarBehaviour);
    EXPECT_TRUE(game::Hero::Singleton()->healthBarBehaviour->fill);
    // Names are handed out by position: the enemy at index 0 shows the first fake name, the one at
    // index 1 the second.
    for (std::size_t i = 0; i < level->Enemies.size(); ++i) {
        const game::Enemy& enemy = *level->Enemies[i];
        ASSERT_TRUE(enemy.healthBarBehaviour) << i;
        ASSERT_TRUE(enemy.healthBarBehaviour->NameText) << i;
        EXPECT_EQ(enemy.healthBarBehaviour->NameText->text(), game::FakeNames::FakeAINames[i]);
        // Rules out a match between two empty strings in the line above.
        EXPECT_FALSE(game::FakeNames::FakeAINames[i].empty());
    }
    EXPECT_NE(game::ParticleManager::Singleton(), nullptr);
    EXPECT_NE(game::DamageHealPopUpManager::Singleton(), nullptr);
}

TEST_F(GameSceneTest, PowerUpRequestsReachTheEffectsPopUpsAndGameplayCamera) {
    ASSERT_NE(OpenGame(), nullptr);
    ASSERT_TRUE(world.RunUntil([] { return game::GameManager::Singleton()->isStarted; }, 3000));
    game::IPowerUpFx* fx = game::IPowerUpFx::singleton.Get();
    ASSERT_NE(fx, nullptr);
    game::Hero* hero = game::Hero::Singleton();
    const engine::Vector3 at = hero->transform()->position();

    // The last argument is the parent. Given the hero, the effect becomes its child and can be
    // found under it; given null, as further down, it stays at the root of the scene.
    fx->SpawnParticle(game::ParticleType::SpeedCollectable, at, hero->transform());
    engine::Transform* trail = hero->transform()->Find("SpeedCollectable");
    ASSERT_NE(trail, nullptr);
    EXPECT_LT(engine::Vector3::Distance(trail->position(), at), 0.01f);
    fx->SpawnParticle(game::ParticleType::HealthCollectable, at, nullptr);
    GameObject* health = GameObject::Find("HealthCollectable");
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->transform()->parent(), nullptr);

    game::CameraManager* cameras = game::CameraManager::Singleton();
    fx->SetCameraDistance(60.f);
    EXPECT_FLOAT_EQ(cameras->GetCameraDistance(), 60.f);
    // Called without a distance, it returns to the framing of the current castle, which is still
    // the first one here.
    fx->SetCameraDistance();
    EXPECT_FLOAT_EQ(cameras->GetCameraDistance(), CameraRig::kDistances[0]);

    game::KamerinShake* shake = game::KamerinShake::Instance.Get();
    ASSERT_NE(shake, nullptr);
    fx->ShakeCamera(2.4f, 0.15f);
    // No frame runs between the request and these checks, so the timer has not begun to count
    // down.
    EXPECT_FLOAT_EQ(shake->startingIntensity, 2.4f);
    EXPECT_FLOAT_EQ(shake->shakeTimer, 0.15f);
}

// The keys steer through the stick, so this also shows a desktop player's arrows and WASD.
TEST_F(GameSceneTest, TheStickHeldTowardEveryEdgeAndCornerLeavesTheHeroStandingOnTheGround) {
    using engine::KeyCode;
    // Arrows and letters are mixed so that both sets of keys get used. Right is positive x and up
    // is positive z, so A with W leads to (-1, 1).
    const struct {
        std::vector<KeyCode> keys;
        float x, z;  // where it leads
    } directions[] = {
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::UpArrow}, 0, 1},
        {{KeyCode::S}, 0, -1},
        {{KeyCode::A, KeyCode::W}, -1, 1},
        {{KeyCode::RightArrow, KeyCode::UpArrow}, 1, 1},
        {{KeyCode::LeftArrow, KeyCode::S}, -1, -1},
        {{KeyCode::D, KeyCode::DownArrow}, 1, -1},
    };
    constexpr float kHoldSeconds = 30.f;
    // A coarse step keeps the long walks affordable: 30 seconds at 1/30 of a second come to 900
    // frames per direction.
    world.frameTime = 1.f / 30.f;
    engine::ScriptedInput script;
    engine::Input::SetSource(&script);
    // A failed `ASSERT` in here leaves only the lambda, so the remaining levels still run and the
    // input source is still reset at the end.
    const auto check = [&](game::Level& level) {
        ASSERT_TRUE(world.RunUntil([] { return game::GameManager::Singleton()->isStarted; }, 3000));
        game::Hero* hero = game::Hero::Singleton();
        auto* stick = hero->GetComponent<game::JoystickController>();
        const engine::Bounds ground =
            level.transform()->Find("Ground")->GetComponent<engine::MeshRenderer>()->bounds();
        // With the enemies and their castles switched off, nothing can attack the hero during the
        // walks.
        for (const auto& enemy : level.Enemies) {
            for (const auto& castle : enemy->Castles) castle->gameObject()->SetActive(false);
            enemy->gameObject()->SetActive(false);
        }
        for (const auto& direction : directions) {
            SCOPED_TRACE(level.gameObject()->name + " toward " + std::to_string(direction.x) + "," +
                         std::to_string(direction.z));
            // Only a fall may end the walk: not the clock, not a fight.
            game::UIManager::singleton.Get()->GameTimer->timeRemaining = 2 * kHoldSeconds;
            // Each walk starts again from the middle of the ground, so one direction does not
            // depend on where the last one ended.
            hero->transform()->SetPosition(
                {ground.center.x, LevelBuilder::kGroundTop, ground.center.z});
            for (KeyCode key : direction.keys) script.KeyDown(key);
            world.StepSeconds(kHoldSeconds);
            // Read while the keys are still held, so the later checks judge the place the walk
            // reached, not where the hero stands after the release.
            const engine::Vector3 at = hero->transform()->position();
            EXPECT_NEAR(at.y, LevelBuilder::kGroundTop, 0.05f);
            EXPECT_TRUE(stick->isGrounded);
            EXPECT_LE(std::abs(at.x), ground.max().x);
            EXPECT_LE(std::abs(at.z), ground.max().z);
            // The release and the two frames after it let the stick return to rest before the next
            // direction is pressed.
            for (KeyCode key : direction.keys) script.KeyUp(key);
            world.StepFrames(2);
            // The tutorial's own steps may end its match; the walks so far stood.
            if (level.gameObject()->name == "NTUT" && game::GameManager::Singleton()->GameEnd)
                break;
            // Standing still would also pass the ground checks, so this proves that the hero
            // really walked. A stop at (4, 4) from the centre is about 5.7 away and passes, while
            // (3, 3) is about 4.2 and fails.
            EXPECT_GT(std::hypot(at.x - ground.center.x, at.z - ground.center.z), 5.f);
            EXPECT_FALSE(game::GameManager::Singleton()->GameEnd);
        }
    };
    for (int saved = 1; saved <= 6; ++saved)
        if (game::Level* level = OpenGameAt(saved)) check(*level);
    UseCohort(game::AB::Tutorial);
    if (game::Level* tutorial = OpenGameAt(1)) check(*tutorial);
    // `script` is a local variable, so the input system must let go of it before the test returns
    // and the pointer dangles.
    engine::Input::SetSource(nullptr);
}

TEST_F(GameSceneTest, EnemiesAreMarkedOffScreenUntilTheyFallAndTheWinShowsTheConfetti) {
    game::Level* level = OpenGame();
    ASSERT_NE(level, nullptr);
    game::GameManager* match = game::GameManager::Singleton();
    ASSERT_NE(match->BlockMaterialClear, nullptr);
    ASSERT_TRUE(match->levelEndConfetties);
    EXPECT_FALSE(match->levelEndConfetties->activeSelf());
    ASSERT_TRUE(world.RunUntil([match] { return match->isStarted; }, 3000));
    // A separate list of the enemies keeps the loops below steady, whatever dying does to the
    // level's own list.
    std::vector<game::Enemy*> enemies;
    for (const auto& enemy : level->Enemies) enemies.push_back(enemy.Get());
    const auto& markers = engine::RenderRegistry::Get().offScreenIndicators();
    for (game::Enemy* enemy : enemies) {
        ASSERT_TRUE(enemy->offScreenIndicator);
        EXPECT_TRUE(enemy->offScreenIndicator->target);
        EXPECT_NE(std::find(markers.begin(), markers.end(), enemy->offScreenIndicator.Get()),
                  markers.end());
    }
    for (game::Enemy* enemy : enemies) enemy->Die();
    // The markers must go out as part of dying itself, since no frame has run since `Die`.
    for (game::Enemy* enemy : enemies) EXPECT_FALSE(enemy->offScreenIndicator->enabled());
    // The end of the match is not expected in the same moment as the last death, so the world runs
    // on until it is declared.
    ASSERT_TRUE(world.RunUntil([match] { return match->GameEnd; }, 3000));
    // Checks the whole chain of parents, because confetti that is active under an inactive parent
    // would not be seen.
    EXPECT_TRUE(match->levelEndConfetties->activeInHierarchy());
}

}  // namespace
}  // namespace scenes
