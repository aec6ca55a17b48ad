// VelocityUtil: the velocity of a transform, measured between calls of `Update` (one per frame).
//
// The first update measures from the origin, so call it once before reading a first velocity
// you trust. In a frame whose game time is 0 (time scale 0) `Motion` and `speed` keep their last
// values: there is no elapsed time to divide by.
#pragma once

#include "common/prelude.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

class VelocityUtil {
public:
    explicit VelocityUtil(Transform* transform) : _transform(transform) {}

    /// Units per second, world space.
    Vector3 Motion() const { return motion_; }
    /// Reads the transform's position; a destroyed transform leaves everything as it was.
    void Update();

    Ref<Transform> _transform;
    Vector3 lastPosition = Vector3::zero;
    float speed = 0.f;

private:
    Vector3 motion_ = Vector3::zero;
};

}  // namespace game
