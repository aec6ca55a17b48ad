// The ad layer's two template resources, registered under the paths `Initialize::Initializes`
// loads: "QVAdInnerCore" (an object carrying an active ad core) and "VantorMainThreadDispatcher"
// (an object carrying the main-thread dispatcher). Call once per engine, before Initializes.
#pragma once

namespace game {

void RegisterAdResources();

}  // namespace game
