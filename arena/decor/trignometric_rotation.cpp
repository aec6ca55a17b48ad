/*
 * Computes the swing from the level time itself instead of adding up steps, so it does not drift
 * with the frame rate. In global mode the object leaves its parent on enabling, and each update
 * then places it at the remembered parent's position before the swing is applied.
 */
#include "arena/decor/trignometric_rotation.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"

namespace game {

void TrignometricRotation::Start() {
    StartRotation = transform()->localEulerAngles();
}

void TrignometricRotation::OnEnable() {
    if (!isGlobal) return;
    parenttransform = transform()->parent();
    transform()->SetParent(nullptr, true);
}

void TrignometricRotation::OnDisable() {
    if (isGlobal && parenttransform) transform()->SetParent(parenttransform.Get(), true);
}

void TrignometricRotation::Update() {
    if (isGlobal) {
        if (!parenttransform) {
            Destroy(gameObject());
            return;
        }
        // Repeated each frame, so the object is detached again even if something gave it a parent
        // since it was enabled.
        transform()->SetParent(nullptr, true);
        transform()->SetPosition(parenttransform->position());
    }
    // With all limits or all frequencies zero the angles are left alone, though the following
    // above has still taken place.
    if (AngleLimit == Vector3{} || RotationFrequency == Vector3{}) return;
    const float t = Time::timeSinceLevelLoad();
    // The sine takes radians: a frequency of 2 and a limit of 30 swing 30 degrees to either side,
    // once every 3.14 s or so.
    FinalRotation = {StartRotation.x + std::sin(t * RotationFrequency.x) * AngleLimit.x,
                     StartRotation.y + std::sin(t * RotationFrequency.y) * AngleLimit.y,
                     StartRotation.z + std::sin(t * RotationFrequency.z) * AngleLimit.z};
    transform()->SetLocalEulerAngles(FinalRotation);
}

}  // namespace game
