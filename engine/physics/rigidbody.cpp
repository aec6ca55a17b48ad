/*
 * Keeps the physics settings of an object and mirrors them into a Bullet body that lives as long
 * as the component, in the world or not. A setter stores its value, then an Apply step derives the
 * Bullet state from the stored fields, so settings made before OnEnable are already on the body
 * when it joins the world. Velocities and forces go straight to the Bullet body, while
 * MovePosition and MoveRotation only change the Transform, which the world pushes to Bullet later.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

// Bullet takes mass 0 as static, so a dynamic body must stay above it.
constexpr float kMinimumMass = 1e-7f;

// Bullet damps by (1 - d)^dt each step; our drag by 1 / (1 + drag * dt).
float BulletDamping(float drag) {
    if (drag <= 0.f) return 0.f;
    const float dt = Time::fixedDeltaTime();
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, d = 1 - 1.02^-50,
    // about 0.63, and each step keeps 1 / 1.02 of the velocity. The result fits only the step
    // length read here.
    return Mathf::Clamp01(1.f - std::pow(1.f + drag * dt, -1.f / dt));
}

// Bullet multiplies motion by these per axis: FreezePositionY alone gives (1, 0, 1).
btVector3 AxisFactors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {HasFlag(set, x) ? 0.f : 1.f, HasFlag(set, y) ? 0.f : 1.f, HasFlag(set, z) ? 0.f : 1.f};
}

}  // namespace

// The body points at the compound without owning it; compound_ is declared first, so it is
// destroyed after body_.
Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(PhysicsWorld::kBodyObject);
    ApplyDamping();
}

// Defined here because the header only forward-declares the Bullet types that the unique_ptrs
// delete.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveBody(*this);
}

// ---- Properties ------------------------------------------------------------------------------

void Rigidbody::SetMass(float value) {
    // Inertia depends on mass, so both are set again; this also wakes the body.
    mass_ = Mathf::Max(value, kMinimumMass);
    ApplyMassAndFlags();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (inWorld_)
        PhysicsWorld::Get().ReinsertBody(*this);
    else
        ApplyMassAndFlags();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    ApplyGravity();
}

void Rigidbody::SetDrag(float value) {
    drag_ = Mathf::Max(value, 0.f);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = Mathf::Max(value, 0.f);
    ApplyDamping();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detectionMode_ = mode;
    ApplyDetectionMode();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    ApplyConstraints();
}

void Rigidbody::ApplyMassAndFlags() {
    const float mass = isKinematic_ ? 0.f : mass_;
    btVector3 inertia(0, 0, 0);
    // With no shapes inertia stays zero, which Bullet reads as unable to rotate.
    if (!isKinematic_ && compound_->getNumChildShapes() > 0)
        compound_->calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
    body_->updateInertiaTensor();
    // Read after setMassProps, which sets or clears the static flag by mass; older flags would
    // leave a body that turns dynamic marked static.
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    // A kinematic body sleeps through the steps it is not moved in (the world sees to it): it
    // wakes what it touches only when it moves, and triggers meet it awake or not.
    body_->forceActivationState(ACTIVE_TAG);
    ApplyConstraints();
}

void Rigidbody::ApplyDamping() {
    body_->setDamping(BulletDamping(drag_), BulletDamping(angularDrag_));
}

void Rigidbody::ApplyDetectionMode() {
    if (detectionMode_ == CollisionDetectionMode::Discrete || compound_->getNumChildShapes() == 0) {
        body_->setCcdMotionThreshold(0.f);
        return;
    }
    btVector3 min, max;
    // The identity pose measures the shape along the body's own axes, so its current rotation does
    // not affect the result.
    compound_->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    const float smallest = static_cast<float>(half[half.minAxis()]);
    // Sweep once the body moves more than half its thinnest extent in a step.
    body_->setCcdMotionThreshold(smallest * 0.5f);
    // The swept sphere has to fit inside the shape: a smallest half extent of 0.1 gives radius
    // 0.08 and threshold 0.05.
    body_->setCcdSweptSphereRadius(smallest * 0.8f);
}

void Rigidbody::ApplyConstraints() {
    using C = RigidbodyConstraints;
    body_->setLinearFactor(
        AxisFactors(constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body_->setAngularFactor(
        AxisFactors(constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

void Rigidbody::ApplyGravity() {
    int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // The flag stops the world from giving the body its gravity; the zero below clears what it
    // already had. Outside the world the flag is enough, as Bullet sets gravity when a body is
    // added.
    if (!useGravity_) flags |= BT_DISABLE_WORLD_GRAVITY;
    body_->setFlags(flags);
    if (!useGravity_)
        body_->setGravity(btVector3(0, 0, 0));
    else if (inWorld_)
        body_->setGravity(ToBt(PhysicsWorld::Get().gravity()));
}

// ---- State -----------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    return FromBt(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& value) {
    body_->setLinearVelocity(ToBt(value));
    // Setting zero leaves a sleeping body asleep.
    if (value.sqrMagnitude() > 0.f) body_->activate();
}

Vector3 Rigidbody::angularVelocity() const {
    return FromBt(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    body_->setAngularVelocity(ToBt(value));
    if (value.sqrMagnitude() > 0.f) body_->activate();
}

Vector3 Rigidbody::position() const {
    return FromBt(body_->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() const {
    return FromBt(body_->getWorldTransform().getRotation());
}

bool Rigidbody::IsSleeping() const {
    // A body that is only waiting to be put to sleep still counts as awake.
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    // Forced, because a plain activate() does nothing on a kinematic body.
    body_->activate(true);
}

void Rigidbody::Sleep() {
    // The world decides when kinematic bodies sleep.
    if (isKinematic_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

// ---- Forces ----------------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    // Bullet does not integrate sleeping bodies, so the force would be lost without this.
    body_->activate();
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's division. For mass 2, a value of 6 and a 0.02 s
            // step, Force adds 0.06 m/s, Acceleration 0.12, Impulse 3 and VelocityChange 6.
            body_->applyCentralForce(ToBt(force * mass_));
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body_->applyCentralImpulse(ToBt(force * mass_));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (isKinematic_) return;
    body_->activate();
    // Bullet wants the offset from the centre of mass in world axes, not a world point.
    const btVector3 arm = ToBt(position) - body_->getCenterOfMassPosition();
    const bool scaleByMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Inertia grows with mass too, so the spin from the scaled modes is also independent of mass.
    const btVector3 applied = ToBt(scaleByMass ? force * mass_ : force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body_->applyForce(applied, arm);
    else
        body_->applyImpulse(applied, arm);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    const Vector3 center = position();
    float falloff = 1.f;
    if (explosionRadius > 0.f) {
        const float distance = Vector3::Distance(center, explosionPosition);
        // Returns before AddForce, so bodies out of range are not woken.
        if (distance >= explosionRadius) return;
        // Force 100 with radius 10 at distance 4 gives 60.
        falloff = 1.f - distance / explosionRadius;
    }
    // Only the direction uses the lowered centre: a blast 2 m to the side with modifier 2 pushes
    // at 45 degrees upwards.
    Vector3 direction =
        (center - (explosionPosition + Vector3::down * upwardsModifier)).normalized();
    // A body exactly at the lowered centre has no direction away from it.
    if (direction == Vector3::zero) direction = Vector3::up;
    AddForce(direction * (explosionForce * falloff), mode);
}

// position() reads the Bullet body, so it returns the old pose until the Transform is pushed.
void Rigidbody::MovePosition(const Vector3& value) {
    transform()->SetPosition(value);
}

void Rigidbody::MoveRotation(const Quaternion& value) {
    transform()->SetRotation(value);
}

}  // namespace engine
