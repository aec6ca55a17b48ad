/*
 * Sizes a sphere by its largest absolute scale component, both for the Bullet shape and for
 * closest-point queries, so the two agree.
 */
#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/transform.h"

namespace engine {
namespace {

float LargestComponent(const Vector3& scale) {
    // Absolute values let a mirrored axis count by its size: (1, -3, 2) gives 3.
    return Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)));
}

}  // namespace

void SphereCollider::SetRadius(float value) {
    radius_ = Mathf::Max(value, 0.f);
    Rebuild();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(radius_ * LargestComponent(scale));
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    const Vector3 center = WorldCenter();
    const Vector3 offset = position - center;
    const float radius = radius_ * LargestComponent(transform()->lossyScale());
    // Points inside come back unchanged; a zero offset also ends here, so normalized() below has a
    // direction.
    if (offset.sqrMagnitude() <= radius * radius) return position;
    return center + offset.normalized() * radius;
}

}  // namespace engine
