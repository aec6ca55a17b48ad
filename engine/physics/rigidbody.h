// Rigidbody: puts an object under physics. Gravity, forces and contacts move it; after each fixed
// step its pose is written back to the Transform. Moving the Transform teleports it (velocity is
// kept). A kinematic body is moved only by its Transform or MovePosition/MoveRotation and pushes
// dynamic bodies without being pushed back.
//
// The body is made of every enabled non-trigger collider on its object and its children (down to
// the next Rigidbody) as one compound shape; trigger colliders of the body follow it as their own
// objects. The centre of mass is the Transform's origin. Units: kilograms, metres, seconds;
// angular velocity in radians per second (positive turns clockwise looking along the axis, as
// Quaternion does).
//
// Lifetime: in the world while its object is active; properties may be set at any time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;
namespace physics_detail {
class ContactTracker;
}

enum class ForceMode {
    Force,           // newtons, over the next step (scaled by mass)
    Impulse,         // newton-seconds, at once (scaled by mass)
    VelocityChange,  // metres per second, at once (mass ignored)
    Acceleration,    // metres per second squared, over the next step (mass ignored)
};

/// Discrete may tunnel through thin colliders at speed; the others turn on Bullet's swept-sphere
/// continuous detection for this body (they behave alike).
enum class CollisionDetectionMode {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative
};

/// World-axis freezes, combinable with `|`.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) ==
           static_cast<unsigned>(flag);
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    /// Kilograms; values below 1e-7 are raised to it.
    void SetMass(float value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    /// Linear damping: each second velocity shrinks as v / (1 + drag * dt) per step would.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    CollisionDetectionMode collisionDetectionMode() const { return detectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    /// The body's pose as physics last left it (the Transform's, once written back).
    Vector3 position() const;
    Quaternion rotation() const;

    bool IsSleeping() const;
    void WakeUp();
    /// Puts the body to sleep now, with zero velocity, until something wakes it.
    void Sleep();

    /// Forces on kinematic bodies are ignored. Every force wakes the body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Also applies the torque of `force` acting at the world point `position`.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `explosionPosition`, scaled linearly from `explosionForce` at the centre
    /// to 0 at `explosionRadius` (nothing at or beyond it; a radius of 0 means full force at any
    /// distance). `upwardsModifier` lowers the centre by that much for the direction only, which
    /// lifts bodies more.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                           float explosionRadius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);

    /// The Transform takes the pose at once; in the next fixed step a kinematic body sweeps there,
    /// pushing dynamic bodies in the way (a dynamic one teleports).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class physics_detail::ContactTracker;

    void ApplyMassAndFlags();
    void ApplyDamping();
    void ApplyDetectionMode();
    void ApplyConstraints();
    void ApplyGravity();

    float mass_ = 1.f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Physics-world state, managed by PhysicsWorld.
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;  // compound children, in child order
    std::vector<Collider*> followers_;  // trigger colliders that ride on this body
    Vector3 stepStartVelocity_{0, 0, 0};
    bool inWorld_ = false;
    bool pushed_ = false;        // moved into place since the last step
    bool parked_ = false;        // in the world for the game, out of Bullet's (see PhysicsWorld)
    Vector3 parkedAt_{0, 0, 0};  // where a parked body was at the last step
    Vector3 parkedVelocity_{0, 0, 0};  // how fast it moved over that step
};

}  // namespace engine
