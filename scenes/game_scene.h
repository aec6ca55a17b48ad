// The `Game` scene: the match's bootstrap with its level loader, the match and screen managers,
// the brick pool, the matchmaking overlay and the hero, which waits under the bootstrap until the
// level is in place.
#pragma once

namespace scenes {

void BuildGameScene();

}  // namespace scenes
