// Castle: a fighter's castle with six levels, an owner and an optional ballista.
#pragma once

#include "arena/actors/i_damageable.h"
#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class Actor;
class Balista;

class Castle : public MonoBehaviour, public IDamageable {
public:
    Ref<Actor> ActorBelong;
    Ref<game::Balista> Balista;
    /// The poured value; it sets the level. −20 while neutral.
    float StackCount = 0.f;
    int castleIndex = 0;

    Transform* transform() const override { return MonoBehaviour::transform(); }
};

}  // namespace game
