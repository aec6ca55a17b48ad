// Collector: the pick-up trigger of a fighter. A living fighter whose trigger touches a brick is
// handed it (`Actor::Collect`); the layer table lets the trigger meet ground bricks only.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class Actor;

class Collector : public MonoBehaviour {
public:
    Ref<game::Actor> Actor;

    void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
