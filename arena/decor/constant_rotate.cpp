/*
 * Builds a per-axis rate once on enable, then turns the object by it each frame, so later speed
 * changes wait for the next enable.
 */
#include "arena/decor/constant_rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void ConstantRotate::OnEnable() {
    // Cleared first, so an axis used before an earlier disable stops contributing.
    rotation = Vector3::zero;
    switch (rotationAxis) {
        case RotationAxis::x:
            rotation.x = speed;
            break;
        case RotationAxis::y:
            rotation.y = speed;
            break;
        case RotationAxis::z:
            rotation.z = speed;
            break;
    }
}

void ConstantRotate::Update() {
    transform()->Rotate(rotation * Time::deltaTime(), space == Space::World);
}

}  // namespace game
