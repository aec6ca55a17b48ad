// The `Game` scene: the match's bootstrap with its level loader (its water and level order), the
// match and screen managers, the brick and effect pools, the sound players, the matchmaking
// overlay, the loading labels and the hero, which waits under the bootstrap until the level is in
// place.
#pragma once

namespace scenes {

void BuildGameScene();

}  // namespace scenes
