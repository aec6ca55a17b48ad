/*
 * Builds the Bullet shape for a capsule along a chosen local axis and answers closest-point
 * queries on it. The setters clamp or reject bad input, store the value and call Rebuild;
 * MakeShape and ClosestPoint both take their size from ScaledSize, so the simulated shape and the
 * query agree under any scale.
 */
#include "engine/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/transform.h"
#include "engine/physics/capsule_math.h"

namespace engine {
namespace {

Vector3 Axis(int direction) {
    if (direction == 0) return Vector3::right;
    if (direction == 2) return Vector3::forward;
    return Vector3::up;
}

}  // namespace

void CapsuleCollider::SetRadius(float value) {
    radius_ = Mathf::Max(value, 0.f);
    Rebuild();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = Mathf::Max(value, 0.f);
    Rebuild();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) return;
    direction_ = axis;
    Rebuild();
}

// The modulo picks the two axes other than the capsule's own. With direction 1, scale (2, 3, 1),
// radius 0.5 and height 2, the radius becomes 0.5 * 2 = 1 and the half segment 2 * 3 * 0.5 - 1 =
// 2. Mirrored (negative) scales count by their size.
CapsuleCollider::Scaled CapsuleCollider::ScaledSize(const Vector3& scale) const {
    const int along = direction_;
    const float axisScale = Mathf::Abs(scale[along]);
    const float sideScale =
        Mathf::Max(Mathf::Abs(scale[(along + 1) % 3]), Mathf::Abs(scale[(along + 2) % 3]));
    const float radius = radius_ * sideScale;
    return {radius, Mathf::Max(height_ * axisScale * 0.5f - radius, 0.f)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
    const Scaled size = ScaledSize(scale);
    // Bullet's capsule height is the distance between the cap centres, without the caps.
    const float segment = size.halfSegment * 2.f;
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(size.radius, segment);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(size.radius, segment);
    return std::make_unique<btCapsuleShape>(size.radius, segment);
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& position) const {
    const Scaled size = ScaledSize(transform()->lossyScale());
    return physics_detail::ClosestPointOnCapsule(WorldCenter(), WorldRotation() * Axis(direction_),
                                                 size.halfSegment, size.radius, position);
}

}  // namespace engine
