#include "scenes/scene_list.h"

#include "engine/core/scene_manager.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& sceneManager) {
    sceneManager.Register("Opening", 0, [] {});
    sceneManager.Register("MetaScene", 1, [] {});
    sceneManager.Register("Game", 2, [] {});
}

}  // namespace scenes
