// ConstantRotate: turns its object about one axis at `speed` degrees a second of game time, in
// world space or its own. The axis is read when the component is enabled.
#pragma once

#include "common/prelude.h"
#include "common/space.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/vector3.h"

namespace game {

class ConstantRotate : public MonoBehaviour {
public:
    enum class RotationAxis { x = 0, y = 1, z = 2 };

    Space space = Space::Self;
    RotationAxis rotationAxis = RotationAxis::y;
    /// Degrees a second about each axis; set from `speed` and `rotationAxis` when enabled.
    Vector3 rotation;
    float speed = 90.f;

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
