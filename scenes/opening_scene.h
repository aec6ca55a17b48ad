// The `Opening` scene: the app's persistent managers, the scene covers and the start-up.
#pragma once

namespace scenes {

void BuildOpeningScene();

}  // namespace scenes
