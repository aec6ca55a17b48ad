// DrivenMatch: the world a benchmark plays a whole seeded match in: a fresh data folder and
// preference store, a cohort (`ShootingBricks` unless told), the player's saved level and the
// match driver.
// Construct it before the engine, call `Start` once the engine exists, and keep it until the
// engine is gone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "arena/match/game_manager.h"
#include "autoplay/auto_player.h"
#include "common/ab.h"
#include "common/static_state.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/library_clock.h"
#include "engine/core/log.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/persistent_folder.h"
#include "engine/io/player_prefs.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/physics/physics_world.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "shell/user_data_manager.h"

namespace bench {

inline constexpr double kFrameSeconds = 1.0 / 120.0;

/// Sums the match's clock seconds and the time Bullet spent in each physics step.
class MatchProbe : public engine::MonoBehaviour {
public:
    double matchSeconds = 0.0;
    double bulletSeconds = 0.0;

    void FixedUpdate() override {
        // The last step's figure, read before the next step: every step is counted once.
        bulletSeconds += engine::PhysicsWorld::Get().lastStepStats().bullet;
    }
    void Update() override {
        const game::GameManager* manager = game::GameManager::Singleton();
        if (manager != nullptr && manager->isStarted && !manager->GameEnd)
            matchSeconds += engine::Time::deltaTime();
    }

    /// Bullet's steps and Detour's crowd updates so far.
    double StepAndCrowdSeconds(const engine::Engine& engine) const {
        const auto* nav = engine.FindService<engine::NavMeshWorld>();
        return bulletSeconds + (nav != nullptr ? nav->crowdSeconds() : 0.0);
    }
    /// Everything inside Bullet, Recast and Detour so far: the steps, the crowd updates and the
    /// calls outside them.
    double LibrarySeconds(const engine::Engine& engine) const {
        return StepAndCrowdSeconds(engine) + engine::LibraryClock::Total();
    }
};

class DrivenMatch {
public:
    DrivenMatch(const std::string& folderName, uint32_t seed)
        : folder_(std::filesystem::temp_directory_path() / folderName) {
        engine::Debug::SetConsoleEnabled(false);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::PersistentFolder::SetPath(folder_);
        engine::PlayerPrefs::SetStore(&prefs_);
        engine::Random::InitState(seed);
        game::StaticState::ResetAll();
    }
    ~DrivenMatch() {
        game::StaticState::ResetAll();
        engine::PlayerPrefs::SetStore(nullptr);
        std::filesystem::remove_all(folder_);
    }
    DrivenMatch(const DrivenMatch&) = delete;
    DrivenMatch& operator=(const DrivenMatch&) = delete;

    /// Registers the scenes and levels, lets the driver play at saved `level` in `test`'s cohort
    /// and loads the match; returns the object that carries the services, for probes to join.
    engine::GameObject* Start(engine::Engine& engine, engine::VirtualClock& clock, int level,
                              game::AB test = game::AB::ShootingBricks) {
        scenes::RegisterScenes(engine.Scenes());
        scenes::LevelBuilder::RegisterAll(scenes::LevelBuilder::AssetsDir());
        const std::string cohort(game::kABNames[static_cast<int>(test)]);
        game::Kestrane::settings.cohort = cohort;
        game::Kestrane::settings.abTests = cohort;
        // Named as the scene data names them: the cohort's getter finds its object by name.
        engine::GameObject* ab = engine::GameObject::Create("M_AB");
        engine::DontDestroyOnLoad(ab);
        ab->AddComponent<game::M_AB>()->CurrentAB = static_cast<int>(test);
        engine::GameObject* services = engine::GameObject::Create("UserDataManager");
        engine::DontDestroyOnLoad(services);
        auto* user = services->AddComponent<game::UserDataManager>();
        clock.Advance(kFrameSeconds);
        engine.Step();
        user->UserData.Progress.Level = level;
        autoplay::AutoPlayer::Create(1);
        engine.Scenes().LoadScene("Game");
        return services;
    }

private:
    std::filesystem::path folder_;
    engine::MemoryPreferenceStore prefs_;
};

}  // namespace bench
