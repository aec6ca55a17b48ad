// The `MetaScene` menu scene: the city (Base tab) under its camera rig, the level map (Map tab),
// the tournament page and popup, and the menu canvas with its tab bar, settings slide and
// start-boost panel.
#pragma once

namespace scenes {

void BuildMetaScene();

}  // namespace scenes
