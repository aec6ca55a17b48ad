// HitBox: a fighter's body trigger. It hands what touches it (bricks in flight, other fighters'
// hit boxes) to the fighter's contact handler; the layer table lets it meet only those.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class Actor;

class HitBox : public MonoBehaviour {
public:
    Ref<game::Actor> Actor;

    void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
