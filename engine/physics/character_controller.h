// CharacterController: a capsule moved only by Move, with collide-and-slide against non-trigger
// colliders; no forces act on it. It also counts as a collider for queries and for the triggers it
// passes through (it raises their trigger messages like a kinematic body), and dynamic bodies
// collide with it while `detectCollisions` is on.
//
// The capsule stands on the Transform's Y axis around `center`: `height` (caps included) follows
// the lossy Y scale, `radius` the larger of X and Z. `skinWidth` is the gap Move keeps to what it
// touches. Hits with a slope steeper than `slopeLimit` (degrees) stop upward sliding; `stepOffset`
// is the highest ledge Move steps up onto.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/controller_collider_hit.h"

namespace engine {

enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool Any(CollisionFlags flags) {
    return flags != CollisionFlags::None;
}

class CharacterController : public Collider {
public:
    /// Moves by `motion` (world metres), sliding along what it hits, then sends
    /// OnControllerColliderHit to this object's MonoBehaviours for each hit. Returns which parts
    /// of the capsule touched something. Does nothing (returns None) while disabled or inactive.
    CollisionFlags Move(const Vector3& motion);

    bool isGrounded() const { return isGrounded_; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    /// Actual displacement of the last Move divided by deltaTime, metres per second.
    Vector3 velocity() const { return velocity_; }

    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float value) { stepOffset_ = value < 0.f ? 0.f : value; }
    float skinWidth() const { return skinWidth_; }
    /// At least 0.0001.
    void SetSkinWidth(float value) { skinWidth_ = value < 1e-4f ? 1e-4f : value; }
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool value);

    Vector3 ClosestPoint(const Vector3& position) const override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    Quaternion WorldRotation() const override;

private:
    struct Capsule {
        float radius;
        float halfSegment;
    };
    struct SweepHit;
    struct Slide;
    Capsule ScaledCapsule(const Vector3& scale) const;
    /// Sweeps the capsule from the Transform position `position` by `motion`.
    bool Sweep(const Vector3& position, const Vector3& centerOffset, const Vector3& motion,
               SweepHit& hit) const;
    CollisionFlags Classify(const Vector3& center, const SweepHit& hit) const;
    bool TryStepUp(Slide& slide, const SweepHit& wall);
    void SlideAlong(Slide& slide);
    void SendHits(const Vector3& direction, float length);

    float radius_ = 0.5f;
    float height_ = 2.f;
    float slopeLimit_ = 45.f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    bool detectCollisions_ = true;
    bool isGrounded_ = false;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_{0, 0, 0};
    std::vector<ControllerColliderHit> hits_;  // of the current Move, reused
};

}  // namespace engine
