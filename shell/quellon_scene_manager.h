// Asynchronous single-mode scene loads on the persistent routine host, with load events.
//
// `OnProgressChangedCallback` reports 0..45 while the engine loads (progress x 50), then one whole
// number from 90 to 99; `OnSceneLoadCompleted` fires once the new scene is active.
#pragma once

#include <string>
#include <vector>

#include "common/quellon_scene.h"
#include "common/static_state.h"
#include "engine/core/event.h"
#include "shell/scene_require_method.h"

namespace game {

class QuellonSceneManager {
public:
    static void LoadScene(QuellonScene scene);
    /// Loads `scene` behind the "Loading" scene: the target loads with its activation held back
    /// while each step runs in order (progress from 50, each step adding its share); without
    /// steps the load's progress x 100 is reported.
    static void LoadSceneWithLoadingView(QuellonScene scene,
                                         std::vector<SceneRequireMethod> requireMethods);
    /// The name of the active scene.
    static std::string ActiveScene();

    static inline engine::Event<QuellonScene> OnSceneLoadStarted;
    static inline engine::Event<QuellonScene> OnSceneLoadCompleted;
    static inline engine::Event<float> OnProgressChangedCallback;
    static inline const bool resetListed_ = StaticState::Add([] {
        OnSceneLoadStarted.Clear();
        OnSceneLoadCompleted.Clear();
        OnProgressChangedCallback.Clear();
    });
};

}  // namespace game
