// DrivenMatch: the world a benchmark plays a whole seeded match in: a fresh data folder and
// preference store, the `ShootingBricks` cohort, the player's saved level and the match driver.
// Construct it before the engine, call `Start` once the engine exists, and keep it until the
// engine is gone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "autoplay/auto_player.h"
#include "common/ab.h"
#include "common/static_state.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/persistent_folder.h"
#include "engine/io/player_prefs.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "shell/user_data_manager.h"

namespace bench {

inline constexpr double kFrameSeconds = 1.0 / 120.0;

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

    /// Registers the scenes and levels, lets the driver play at saved `level` and loads the match;
    /// returns the object that carries the services, for probes to join.
    engine::GameObject* Start(engine::Engine& engine, engine::VirtualClock& clock, int level) {
        scenes::RegisterScenes(engine.Scenes());
        scenes::LevelBuilder::RegisterAll(scenes::LevelBuilder::AssetsDir());
        const std::string cohort(game::kABNames[static_cast<int>(game::AB::ShootingBricks)]);
        game::Kestrane::settings.cohort = cohort;
        game::Kestrane::settings.abTests = cohort;
        // Named as the scene data names them: the cohort's getter finds its object by name.
        engine::GameObject* ab = engine::GameObject::Create("M_AB");
        engine::DontDestroyOnLoad(ab);
        ab->AddComponent<game::M_AB>()->CurrentAB = static_cast<int>(game::AB::ShootingBricks);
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
