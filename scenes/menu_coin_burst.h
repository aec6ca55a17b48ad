// The menu's coin burst: the "M_ParticleCoin" object with its coin fountain, the camera that films
// it far below the city and the full-screen picture over every menu screen.
#pragma once

namespace scenes {

void BuildCoinBurst();

}  // namespace scenes
