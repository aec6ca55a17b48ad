/*
 * Derives a transform's velocity and speed from its movement since the previous update.
 */
#include "shell/velocity_util.h"

#include "engine/core/time.h"

namespace game {

void VelocityUtil::Update() {
    const Transform* transform = _transform.Get();
    if (transform == nullptr) return;
    const Vector3 position = transform->position();
    const float frameTime = Time::deltaTime();
    // A frame of zero length keeps the last speed and avoids dividing by zero.
    if (frameTime > 0.f) {
        motion_ = (position - lastPosition) / frameTime;
        speed = motion_.magnitude();
    }
    lastPosition = position;
}

}  // namespace game
