/*
 * Ties each scene's name and index to its builder; `Game` captures its options by value, so the
 * caller's object need not outlive this call.
 */
#include "scenes/scene_list.h"

#include "engine/core/scene_manager.h"
#include "scenes/game_scene.h"
#include "scenes/meta_scene.h"
#include "scenes/opening_scene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& sceneManager, const GameSceneOptions& game) {
    sceneManager.Register("Opening", 0, BuildOpeningScene);
    sceneManager.Register("MetaScene", 1, BuildMetaScene);
    sceneManager.Register("Game", 2, [game] { BuildGameScene(game); });
}

}  // namespace scenes
