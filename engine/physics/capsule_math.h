// Engine-internal: closest point on a capsule, shared by the capsule collider and the controller.
#pragma once

#include "engine/math/vector3.h"

namespace engine::physics_detail {

/// The point of the capsule (cap centres `center` +- `axis` * `halfSegment`, unit `axis`) nearest
/// to `point`; `point` itself when inside.
inline Vector3 ClosestPointOnCapsule(const Vector3& center, const Vector3& axis, float halfSegment,
                                     float radius, const Vector3& point) {
    const float along = Mathf::Clamp(Vector3::Dot(point - center, axis), -halfSegment, halfSegment);
    const Vector3 spine = center + axis * along;
    const Vector3 offset = point - spine;
    if (offset.sqrMagnitude() <= radius * radius) return point;
    return spine + offset.normalized() * radius;
}

}  // namespace engine::physics_detail
