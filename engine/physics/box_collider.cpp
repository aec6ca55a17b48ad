/*
 * Supplies the box-specific parts of a collider: its Bullet shape and its closest-point query.
 * Both take their dimensions from HalfExtents, so they agree under any scale, mirrored ones
 * included.
 */
#include "engine/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& value) {
    size_ = {Mathf::Abs(value.x), Mathf::Abs(value.y), Mathf::Abs(value.z)};
    Rebuild();
}

Vector3 BoxCollider::HalfExtents(const Vector3& scale) const {
    const Vector3 scaled = Vector3::Scale(size_, scale) * 0.5f;
    return {Mathf::Abs(scaled.x), Mathf::Abs(scaled.y), Mathf::Abs(scaled.z)};
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
    return std::make_unique<btBoxShape>(physics_detail::ToBt(HalfExtents(scale)));
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
    const Quaternion rotation = WorldRotation();
    const Vector3 center = WorldCenter();
    const Vector3 half = HalfExtents(transform()->lossyScale());
    // Works in a frame that is rotated but not scaled, so distances stay in world units. With half
    // extents of 1, local (3, 0.5, 0) clamps to (1, 0.5, 0); a point inside the box comes back
    // unchanged.
    const Vector3 local = Quaternion::Inverse(rotation) * (position - center);
    const Vector3 clamped{Mathf::Clamp(local.x, -half.x, half.x),
                          Mathf::Clamp(local.y, -half.y, half.y),
                          Mathf::Clamp(local.z, -half.z, half.z)};
    return center + rotation * clamped;
}

}  // namespace engine
