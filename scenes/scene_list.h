// The game's scenes, in build order: `Opening` (0), `MetaScene` (1) and `Game` (2).
#pragma once

namespace engine {
class SceneManager;
}

#include "scenes/game_scene.h"

namespace scenes {

/// Registers every scene's builder with the scene manager.
void RegisterScenes(engine::SceneManager& sceneManager, const GameSceneOptions& game = {});

}  // namespace scenes
