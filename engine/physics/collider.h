// Collider: a shape attached to a GameObject that physics collides, triggers and queries against.
//
// Box, sphere and capsule colliders and the CharacterController derive from it. Sizes are in the
// object's local units and follow the Transform's lossy scale (the Bullet shape is re-made when the
// scale changes). A collider with a Rigidbody on its object or an ancestor is part of that body
// (`attachedRigidbody()`); without one it is static but follows its Transform when it moves, so
// tweens and agents that move it raise trigger events.
//
// Messages: after each fixed step, OnTriggerEnter/Stay/Exit (a trigger meets a collider on a layer
// it collides with, one side having a Rigidbody or being a CharacterController) and
// OnCollisionEnter/Stay/Exit (solid colliders, one side a dynamic body) go to every MonoBehaviour,
// enabled or not, of the collider's object and of its body's object, while that object is active.
// Pairs where both sides sleep get no stay messages.
//
// Lifetime: a collider is in the physics world while it is enabled on an active object. Leaving
// the world (disable, deactivate, destroy) drops its contacts without exit messages. Changes made
// through the setters apply at once.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
class ContactTracker;
}

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    /// Local-space centre of the shape, relative to the Transform.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& value);

    /// The body this collider belongs to (on this object or an ancestor), or nullptr when static.
    Rigidbody* attachedRigidbody() const { return body_; }
    /// World-space axis-aligned box around the shape (as Bullet sees it, margins included).
    Bounds bounds() const;
    /// The point of the collider nearest to `position` (`position` itself when inside).
    virtual Vector3 ClosestPoint(const Vector3& position) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    /// A Bullet shape for the current size at `scale` (the Transform's lossy scale).
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
    /// Re-makes the shape after a size change (no-op while outside the world).
    void Rebuild();

    bool inWorld() const { return serial_ != 0; }
    /// The Bullet side while in the world (nullptr otherwise, or when part of a compound).
    const btCollisionObject* worldObject() const { return object_.get(); }
    const btCollisionShape* shape() const { return shape_.get(); }
    /// World pose of the shape's centre.
    Vector3 WorldCenter() const;
    virtual Quaternion WorldRotation() const;

private:
    friend class PhysicsWorld;
    friend class physics_detail::ContactTracker;

    bool isTrigger_ = false;
    Vector3 center_{0, 0, 0};

    // Physics-world state, managed by PhysicsWorld.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own world object when not part of a compound
    Rigidbody* body_ = nullptr;
    int childIndex_ = -1;  // index in the body's compound shape, -1 when standalone
    Vector3 shapeScale_{1, 1, 1};
    std::uint64_t bodyFoundAt_ = 0;  // Transform::ParentChanges() when body_ was looked up
    uint32_t serial_ = 0;            // fresh each time it enters the world; 0 while outside
    bool controller_ = false;        // a CharacterController (cached: asked per contact)
};

}  // namespace engine
