/*
 * Moves an upright capsule through the Bullet world by sweeping it and sliding it along what it
 * meets. Move copies the pose into a Slide, and SlideAlong advances that copy: it sweeps,
 * classifies and buffers hits, and tries TryStepUp on steep ones. The Transform is written once
 * afterwards, then the results are stored and the buffered hits sent, because a receiver may call
 * Move again. One capsule size, from ScaledCapsule, underlies the shape, the classification and
 * the foot height.
 */
#include "engine/physics/character_controller.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/library_clock.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/capsule_math.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;
using physics_detail::WorldHitNormal;

namespace {

// Bounds the passes per Move; motion still left after the fourth is dropped.
constexpr int kMaxSlides = 4;
// Shorter motions count as none, which also keeps the divisions by length away from zero.
constexpr float kMinMove = 1e-5f;

// Nearest solid collider the controller's capsule would run into along the sweep. Triggers,
// the controller itself, layers it does not collide with and surfaces it moves away from are
// passed through.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const PhysicsWorld& world, const btCollisionObject* self, int layer,
                  const Vector3& direction)
        : world_(world), self_(self), layer_(layer), direction_(ToBt(direction)) {}

    // Does not consult Bullet's group and mask bits. Layers wait until addSingleResult, since the
    // collider, and so its layer, depends on which compound child was hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object->hasContactResponse() &&
               object->getUserPointer() != nullptr;
    }

    // Rejected hits return the closest fraction unchanged, so they do not hide colliders farther
    // along the sweep.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const btVector3 normal =
            WorldHitNormal(*object, result.m_hitNormalLocal, normalInWorldSpace);
        // On a floor with normal (0,1,0), moving along (1,0,0) gives a dot product of 0, so
        // resting contact does not block walking.
        if (normal.dot(direction_) >= 0) return m_closestHitFraction;
        // For a compound, Bullet passes the child index in m_triangleIndex; -1 stands for a
        // standalone collider.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = PhysicsWorld::ColliderOf(object, child);
        if (collider == nullptr || !world_.LayersCollide(layer_, collider->gameObject()->layer))
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hitCollider = collider;
        // Despite its name, m_hitPointLocal is in world space here.
        hitPoint = FromBt(result.m_hitPointLocal);
        hitNormal = FromBt(normal.normalized());
        return result.m_hitFraction;
    }

    Collider* hitCollider = nullptr;
    Vector3 hitPoint;
    Vector3 hitNormal;

private:
    const PhysicsWorld& world_;
    const btCollisionObject* self_;
    int layer_;
    btVector3 direction_;
};

}  // namespace

struct CharacterController::SweepHit {
    // How far the capsule travels before contact, not the distance to `point`.
    float distance = 0.f;
    Vector3 point;
    Vector3 normal;
    Collider* collider = nullptr;
};

// State of one Move call.
struct CharacterController::Slide {
    Vector3 position;      // of the Transform
    Vector3 centerOffset;  // from the Transform to the capsule's centre
    // Motion still to be made; each slide redirects it, and a successful step zeroes it.
    Vector3 remaining;
    CollisionFlags flags = CollisionFlags::None;
};

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled() || !inWorld()) return CollisionFlags::None;
    Transform& frame = *transform();
    const Vector3 start = frame.position();
    Slide slide{start, WorldCenter() - start, motion};
    hits_.clear();
    SlideAlong(slide);
    frame.SetPosition(slide.position);
    PhysicsWorld::Get().SyncStandalone(*this);

    const float dt = Time::deltaTime();
    // Uses the distance really covered: a 1 m motion stopped after 0.4 m at dt 0.02 gives 20 m/s.
    velocity_ = dt > 0.f ? (slide.position - start) / dt : Vector3::zero;
    collisionFlags_ = slide.flags;
    // Rests on this call's hits alone, so a Move too short to sweep clears it.
    isGrounded_ = Any(slide.flags & CollisionFlags::Below);
    SendHits(motion.normalized(), Vector3::Distance(start, slide.position));
    // Returns the local flags, as a receiver calling Move again has overwritten collisionFlags_.
    return slide.flags;
}

bool CharacterController::Sweep(const Vector3& position, const Vector3& centerOffset,
                                const Vector3& motion, SweepHit& hit) const {
    const float length = motion.magnitude();
    if (length < kMinMove) return false;
    PhysicsWorld& world = PhysicsWorld::Get();
    SweepCallback callback(world, worldObject(), gameObject()->layer, motion / length);
    const Vector3 from = position + centerOffset;
    LibraryClock::Timed(LibraryClock::Use::PhysicsQuery, [&] {
        // The cast relies on MakeShape returning a convex shape, and Move's inWorld check comes
        // before any sweep.
        world.world().convexSweepTest(static_cast<const btConvexShape*>(shape()),
                                      ToBt(from, Quaternion::identity),
                                      ToBt(from + motion, Quaternion::identity), callback);
    });
    if (!callback.hasHit()) return false;
    hit = {static_cast<float>(callback.m_closestHitFraction) * length, callback.hitPoint,
           callback.hitNormal, callback.hitCollider};
    return true;
}

// Each pass sweeps one skin width further than the motion, so that the capsule stops a skin
// width short of what it meets and still counts as touching it.
void CharacterController::SlideAlong(Slide& slide) {
    for (int i = 0; i < kMaxSlides && slide.remaining.magnitude() >= kMinMove; ++i) {
        const float length = slide.remaining.magnitude();
        const Vector3 direction = slide.remaining / length;
        SweepHit hit;
        if (!Sweep(slide.position, slide.centerOffset, direction * (length + skinWidth_), hit)) {
            slide.position += slide.remaining;
            return;
        }
        // With skin 0.08 and length 0.5, a hit at 0.3 gives travel 0.22. A hit at 0.05 gives 0:
        // the capsule is never pushed back.
        const float travel = Mathf::Clamp(hit.distance - skinWidth_, 0.f, length);
        slide.position += direction * travel;
        slide.flags = slide.flags | Classify(slide.position + slide.centerOffset, hit);
        // Recorded before the step attempt, so a ledge that is climbed is reported too. SendHits
        // fills in the last two fields.
        hits_.push_back({this, hit.collider, hit.collider->attachedRigidbody(),
                         hit.collider->gameObject(), hit.collider->transform(), hit.point,
                         hit.normal, Vector3::zero, 0.f});
        slide.remaining = direction * (length - travel);
        const bool steep = Vector3::Angle(hit.normal, Vector3::up) > slopeLimit_;
        if (steep && TryStepUp(slide, hit)) continue;
        // Removes the part going into the surface: (0.6, 0, 0.8) against normal (-1, 0, 0) leaves
        // (0, 0, 0.8).
        slide.remaining = Vector3::ProjectOnPlane(slide.remaining, hit.normal);
        // Sliding never climbs a slope steeper than the limit.
        if (steep) slide.remaining.y = Mathf::Min(slide.remaining.y, 0.f);
    }
}

CollisionFlags CharacterController::Classify(const Vector3& center, const SweepHit& hit) const {
    const Capsule capsule = ScaledCapsule(transform()->lossyScale());
    // Below means under the lower cap's centre: with center.y 1 and halfSegment 0.5, a contact
    // under y 0.5. The slope limit plays no part here.
    if (hit.point.y < center.y - capsule.halfSegment && hit.normal.y > 0.01f)
        return CollisionFlags::Below;
    if (hit.point.y > center.y + capsule.halfSegment && hit.normal.y < -0.01f)
        return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

// Climbs a ledge no higher than stepOffset: up, across, then down onto walkable ground or the
// ledge's lip. Keeps the slide unchanged when any part fails.
bool CharacterController::TryStepUp(Slide& slide, const SweepHit& wall) {
    const Capsule capsule = ScaledCapsule(transform()->lossyScale());
    const float foot =
        slide.position.y + slide.centerOffset.y - capsule.halfSegment - capsule.radius;
    // Only the horizontal part crosses the ledge; any fall in the motion is left out.
    const Vector3 across{slide.remaining.x, 0.f, slide.remaining.z};
    // The contact point only rules out walls touched too high; the raised sweep across shows
    // whether the ledge is cleared.
    if (stepOffset_ <= 0.f || wall.point.y - foot > stepOffset_ || across.magnitude() < kMinMove)
        return false;
    SweepHit hit;
    Vector3 raised = slide.position + Vector3::up * stepOffset_;
    if (Sweep(slide.position, slide.centerOffset, Vector3::up * stepOffset_, hit)) return false;
    if (Sweep(raised, slide.centerOffset, across, hit)) return false;
    raised += across;
    // One skin width more than the rise, because the capsule normally hovers that far above its
    // ground.
    const Vector3 drop = Vector3::down * (stepOffset_ + skinWidth_);
    if (!Sweep(raised, slide.centerOffset, drop, hit)) return false;
    // Land on walkable ground or on the lip of the ledge itself (a steep slope rises past it).
    const bool onLip = Mathf::Abs(hit.point.y - wall.point.y) <= 0.01f;
    if (!onLip && Vector3::Angle(hit.normal, Vector3::up) > slopeLimit_) return false;
    // With stepOffset 0.3, skin 0.08 and a hit at 0.18, it drops 0.1 and ends 0.2 higher.
    slide.position = raised + Vector3::down * Mathf::Max(hit.distance - skinWidth_, 0.f);
    slide.remaining = Vector3::zero;  // the drop has already put it down
    slide.flags = slide.flags | CollisionFlags::Below;
    return true;
}

// `direction` is that of the requested motion, while `length` is the net distance covered.
void CharacterController::SendHits(const Vector3& direction, float length) {
    // Hits are sent after the move so that receivers see the final pose; a receiver may move
    // the controller again, which refills the buffer, so walk a count taken up front.
    const std::size_t count = hits_.size();
    for (std::size_t i = 0; i < count && i < hits_.size(); ++i) {
        // A copy, since a nested Move clears and refills hits_ while receivers still hold the
        // reference.
        ControllerColliderHit hit = hits_[i];
        hit.moveDirection = direction;
        hit.moveLength = length;
        GameObject* object = gameObject();
        const auto& components = object->components();
        // Size and active state are checked again for each component, as a receiver may change
        // either.
        for (std::size_t c = 0; c < components.size() && object->activeInHierarchy(); ++c)
            if (auto* receiver = MonoBehaviour::Of(components[c].get()))
                Guarded(object->name, [&] { receiver->OnControllerColliderHit(hit); });
    }
}

CharacterController::Capsule CharacterController::ScaledCapsule(const Vector3& scale) const {
    // Height 2 and radius 0.5 at scale (2,1,1) give radius 1 and halfSegment 0, a sphere.
    const float radius = radius_ * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.z));
    return {radius, Mathf::Max(height_ * Mathf::Abs(scale.y) * 0.5f - radius, 0.f)};
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vector3& scale) const {
    const Capsule capsule = ScaledCapsule(scale);
    // btCapsuleShape takes the distance between cap centres, not the total height.
    return std::make_unique<btCapsuleShape>(capsule.radius, capsule.halfSegment * 2.f);
}

Quaternion CharacterController::WorldRotation() const {
    return Quaternion::identity;  // the capsule stays upright whatever the Transform's rotation
}

Vector3 CharacterController::ClosestPoint(const Vector3& position) const {
    const Capsule capsule = ScaledCapsule(transform()->lossyScale());
    // The fixed up axis must agree with WorldRotation and the identity rotation used in Sweep.
    return physics_detail::ClosestPointOnCapsule(WorldCenter(), Vector3::up, capsule.halfSegment,
                                                 capsule.radius, position);
}

void CharacterController::SetRadius(float value) {
    radius_ = Mathf::Max(value, 0.f);
    Rebuild();
}

void CharacterController::SetHeight(float value) {
    height_ = Mathf::Max(value, 0.f);
    Rebuild();
}

void CharacterController::SetDetectCollisions(bool value) {
    if (detectCollisions_ == value) return;
    detectCollisions_ = value;
    Rebuild();
}

}  // namespace engine
