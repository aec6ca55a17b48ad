// RangeSpriteManager: keeps a range sprite just above its target (0.1 up, clear of the ground).
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class RangeSpriteManager : public MonoBehaviour {
public:
    static constexpr float kLift = 0.1f;

    Ref<Transform> Target;

    void Update() override;
};

}  // namespace game
