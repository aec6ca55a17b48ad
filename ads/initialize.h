// `Initialize`: the start-up hook that makes the ad layer's two persistent objects.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class Initialize : public MonoBehaviour {
public:
    /// Called once, before the first scene loads, after `RegisterAdResources`. Instantiates the
    /// resource "QVAdInnerCore" (whose creation sets the ad SDK up, so that is done on return),
    /// then "VantorMainThreadDispatcher"; each copy keeps its resource name and persists across
    /// scene loads. A missing resource is skipped (Resources logs a warning).
    static void Initializes();
};

}  // namespace game
