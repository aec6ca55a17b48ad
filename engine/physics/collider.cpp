/*
 * Ties a collider's lifetime in the physics world to being enabled, and turns its local centre
 * into a world pose. Setters store their value and go through Rebuild, which acts only while
 * serial_ is non-zero, that is, while the collider is in the world.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Defined here because the unique_ptr members need the complete Bullet types, which the header
// only forward-declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    Rebuild();
}

void Collider::SetCenter(const Vector3& value) {
    center_ = value;
    Rebuild();
}

void Collider::Rebuild() {
    if (serial_ == 0) return;
    PhysicsWorld::Get().RebuildCollider(*this);
}

Vector3 Collider::WorldCenter() const {
    return transform()->TransformPoint(center_);
}

Quaternion Collider::WorldRotation() const {
    return transform()->rotation();
}

Bounds Collider::bounds() const {
    // Without a shape the result is a zero-size box at the centre.
    if (!shape_) return Bounds(WorldCenter(), Vector3::zero);
    btVector3 min, max;
    shape_->getAabb(physics_detail::ToBt(WorldCenter(), WorldRotation()), min, max);
    Bounds result;
    result.SetMinMax(physics_detail::FromBt(min), physics_detail::FromBt(max));
    return result;
}

}  // namespace engine
