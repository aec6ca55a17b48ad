// The `Game` scene: the match's bootstrap with its level loader (its water and level order), the
// match and screen managers, the brick and effect pools, the sound players, the matchmaking
// overlay, the loading labels and the hero, which waits under the bootstrap until the level is in
// place.
#pragma once

namespace scenes {

struct GameSceneOptions {
    /// The developers' shortcuts in a match: Backspace wins it, Delete fells the hero.
    bool devTools = false;
};

void BuildGameScene(const GameSceneOptions& options = {});

}  // namespace scenes
