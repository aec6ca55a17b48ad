// Engine-internal: conversions between engine math and Bullet.
//
// Bullet runs in the engine's own numbers (left-handed, Y up) without any axis flip. Rigid-body
// dynamics never depends on handedness: torques, angular velocities and quaternion integration all
// use the same formulas on both sides, so a rotation read back from Bullet means what the engine's
// Quaternion means. Game code never includes this file.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}
inline Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

/// A query hit's normal in world space; Bullet reports some in the hit object's own frame.
inline btVector3 WorldHitNormal(const btCollisionObject& object, const btVector3& normal,
                                bool normalInWorldSpace) {
    return normalInWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

}  // namespace engine::physics_detail
