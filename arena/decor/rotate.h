// Rotate: turns its object by `eulerAngles` x `speed` degrees a second of game time, about its own
// axes.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/vector3.h"

namespace game {

class Rotate : public MonoBehaviour {
public:
    float speed = 1.f;
    Vector3 eulerAngles;

    void Update() override;
};

}  // namespace game
