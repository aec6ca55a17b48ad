// Collision: what OnCollisionEnter/Stay/Exit receive, seen from the receiving object.
//
// `collider`, `rigidbody`, `gameObject` and `transform` describe the other side (gameObject and
// transform are the other body's when it has one). Normals point from the other side towards the
// receiver. Lifetime: a Collision and its contacts are valid only inside the message call; copy
// what you keep. Exit messages carry no contacts and no impulse.
#pragma once

#include <span>

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // unit, towards thisCollider
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.f;  // negative while penetrating, metres
};

namespace physics_detail {
/// A contact as gathered after the step, before it is turned towards a receiver.
struct RawContact {
    Vector3 point;
    Vector3 normal;  // towards the pair's first collider
    float separation;
};
}  // namespace physics_detail

class Collision {
public:
    Collision(Collider* self, Collider* other, std::span<const physics_detail::RawContact> contacts,
              bool flipNormals, Vector3 impulse, Vector3 relativeVelocity);

    Collider* collider() const { return other_; }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    /// Total impulse the solver applied at the contacts in this step, newton-seconds, towards
    /// the receiver.
    Vector3 impulse() const { return impulse_; }
    /// Velocity of the other side relative to the receiver, at the start of the step.
    Vector3 relativeVelocity() const { return relativeVelocity_; }

    int contactCount() const { return static_cast<int>(contacts_.size()); }
    /// 0 <= index < contactCount().
    ContactPoint GetContact(int index) const;

private:
    Collider* self_;
    Collider* other_;
    std::span<const physics_detail::RawContact> contacts_;
    bool flip_;
    Vector3 impulse_;
    Vector3 relativeVelocity_;
};

}  // namespace engine
