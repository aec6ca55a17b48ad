// ProgramWorld: a test world set up as the program starts: its scenes, the level files, the ad
// layer's resources and its initialisation; and the run-wide settings a test may change, put back.
#pragma once

#include "ads/ad_resources.h"
#include "ads/initialize.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"

namespace scenes {

struct ProgramWorld {
    static void Register(engine::Engine& engine) {
        RegisterScenes(engine.Scenes());
        LevelBuilder::RegisterAll(LevelBuilder::AssetsDir());
        game::RegisterAdResources();
        game::Initialize::Initializes();
    }
    /// The cohort settings and the time scale as a fresh run has them.
    static void ResetRunSettings() {
        game::Kestrane::settings = {};
        engine::Time::SetTimeScale(1.f);
    }
};

}  // namespace scenes
