// Balista: a castle's ballista; hidden until its castle reaches level four, when the castle opens
// it. The building and the shots come with the ballista itself.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class Actor;

class Balista : public MonoBehaviour {
public:
    /// Bricks poured while building (0 to 20), then the stacked ammunition.
    int StackCount = 0;
    Ref<Actor> ActorBelong;
    bool isActiveted = false;
    /// Opened once; also set by the owner's death or a capture, so it never opens again.
    bool isInitialized = false;

    /// Opens the ballista for building.
    void Initialize();
};

}  // namespace game
