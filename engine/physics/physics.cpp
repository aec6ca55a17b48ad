/*
 * Answers ray, sphere cast and overlap queries by running Bullet's tests on the physics world and
 * turning the results into colliders and hits. Each query first builds a filter from its layer
 * mask and trigger choice, and a callback applies it to each result as Bullet reports it. Rays and
 * sweeps share a collector that keeps either the nearest hit or a full list, while overlaps gather
 * distinct colliders or just a yes or no. A sphere cast with no length or direction has nothing to
 * sweep and is answered by an overlap instead. The settings calls pass through to the world.
 */
#include "engine/physics/physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/library_clock.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;
using physics_detail::WorldHitNormal;

namespace {

// Which colliders a query may report.
struct QueryFilter {
    // Bit n selects layer n, so a mask of 5 accepts layers 0 and 2.
    int layerMask;
    bool triggers;

    bool Accepts(const Collider* collider) const {
        if (collider == nullptr || (!triggers && collider->isTrigger())) return false;
        const int layer = collider->gameObject()->layer;
        // The range test keeps the shift defined; an object on a layer outside 0..31 is not
        // matched even by a mask with all bits set.
        return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1) != 0;
    }
};

// The global trigger setting is looked up once per query, here, so the callbacks work with a plain
// flag.
QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                         ? PhysicsWorld::Get().queriesHitTriggers
                         : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hit};
}

// Objects without a user pointer are turned away before Bullet runs the detailed shape test on
// them.
bool IsWorldObject(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer() !=
           nullptr;
}

RaycastHit MakeHit(Collider* collider, const Vector3& point, const Vector3& normal,
                   float distance) {
    // With a body, the hit's transform is the body's, while `collider` still names the part that
    // was struck.
    Rigidbody* body = collider->attachedRigidbody();
    return {collider, body,   body != nullptr ? body->transform() : collider->transform(),
            point,    normal, distance};
}

// Collects either the nearest accepted hit or every accepted hit of a ray or a sweep.
class HitCollector {
public:
    // A null `all` selects nearest mode. `length` turns Bullet's fractions into distances: a
    // fraction of 0.25 on a cast of 40 is a distance of 10.
    HitCollector(QueryFilter filter, float length, std::vector<RaycastHit>* all)
        : filter_(filter), length_(length), all_(all) {}

    /// Returns the fraction Bullet may still report hits below.
    btScalar Offer(const btCollisionObject* object, int child, btScalar fraction,
                   const Vector3& point, const btVector3& normal, btScalar closest) {
        Collider* collider = PhysicsWorld::ColliderOf(object, child);
        // Returning the old limit keeps a refused collider from hiding what lies behind it: with a
        // trigger refused at 0.2, a wall at 0.6 is still reported.
        if (!filter_.Accepts(collider)) return closest;
        const RaycastHit hit = MakeHit(collider, point, FromBt(normal.normalized()),
                                       static_cast<float>(fraction) * length_);
        // In list mode the limit is never lowered, so Bullet goes on reporting hits farther away
        // than those already listed.
        if (all_ != nullptr) {
            all_->push_back(hit);
            return closest;
        }
        // No comparison is needed: returning this fraction as the new limit means that a later
        // offer is nearer than this one.
        nearest = hit;
        found = true;
        return fraction;
    }

    // Stays a default hit until `found` is set, and in list mode neither is written.
    RaycastHit nearest;
    bool found = false;

private:
    QueryFilter filter_;
    float length_;
    std::vector<RaycastHit>* all_;
};

// Gives -1 when Bullet supplies no shape info, so the hit has no child index.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;  // Bullet puts compound children here
}

class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(HitCollector& collector, const Vector3& from, const Vector3& to)
        : collector_(collector), from_(from), to_(to) {}
    // Replaces Bullet's own group and mask test; layers are judged later, in the collector's
    // filter.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsWorldObject(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const btVector3 normal =
            WorldHitNormal(*object, result.m_hitNormalLocal, normalInWorldSpace);
        // Bullet's ray result carries no hit point, so it is worked out from the fraction along
        // the world-space ray.
        const Vector3 point =
            Vector3::LerpUnclamped(from_, to_, static_cast<float>(result.m_hitFraction));
        // Set even when the filter then refuses the hit, so whether the ray hit must be read from
        // the collector's `found`, not from Bullet's hasHit().
        m_collisionObject = object;
        // The limit goes in as the current bound and comes back either unchanged or lowered to
        // this hit.
        m_closestHitFraction =
            collector_.Offer(object, ChildOf(result.m_localShapeInfo), result.m_hitFraction, point,
                             normal, m_closestHitFraction);
        return m_closestHitFraction;
    }

private:
    HitCollector& collector_;
    Vector3 from_;
    Vector3 to_;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCallback(HitCollector& collector) : collector_(collector) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsWorldObject(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        // A zero fraction is a sphere that starts inside the collider: not a hit of the sweep.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        const btVector3 normal =
            WorldHitNormal(*object, result.m_hitNormalLocal, normalInWorldSpace);
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so it is passed
        // on without a transform.
        m_closestHitFraction =
            collector_.Offer(object, ChildOf(result.m_localShapeInfo), result.m_hitFraction,
                             FromBt(result.m_hitPointLocal), normal, m_closestHitFraction);
        return m_closestHitFraction;
    }

private:
    HitCollector& collector_;
};

// Colliders touching a query shape into `results`; without a list it only tells whether any
// does, and skips the remaining candidates once one has.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject& query, QueryFilter filter,
                    std::vector<Collider*>* results)
        : query_(query), filter_(filter), results_(results) {}
    // Without a list, one accepted collider settles the answer, so the candidates after it are
    // refused here.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (results_ != nullptr || !found_) && IsWorldObject(proxy);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                             int index0, const btCollisionObjectWrapper* wrap1, int,
                             int index1) override {
        // Bullet also reports points of shapes that are near but apart. A distance of exactly 0
        // counts as touching.
        if (point.getDistance() > 0) return 0;
        // The query object can arrive on either side, and the child index must be taken from the
        // same side as the other object.
        const bool queryFirst = wrap0->getCollisionObject() == &query_;
        Collider* collider = PhysicsWorld::ColliderOf(
            queryFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
            queryFirst ? index1 : index0);
        if (!filter_.Accepts(collider)) return 0;
        found_ = true;
        // One collider can yield several contact points, so it is searched for before being added.
        // The search is linear in the number of results.
        if (results_ != nullptr &&
            std::find(results_->begin(), results_->end(), collider) == results_->end())
            results_->push_back(collider);
        return 0;
    }
    bool found() const { return found_; }

private:
    const btCollisionObject& query_;
    QueryFilter filter_;
    std::vector<Collider*>* results_;
    bool found_ = false;
};

/// Whether anything the filter accepts touches `shape` at the pose; fills `results` when given.
bool Overlap(btCollisionShape& shape, const Vector3& center, const Quaternion& orientation,
             QueryFilter filter, std::vector<Collider*>* results) {
    // Cleared before the test, so a list reused by the caller holds this query's colliders only.
    if (results != nullptr) results->clear();
    // Lives on the stack for this one test and is never added to the world.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(ToBt(center, orientation));
    OverlapCallback callback(query, filter, results);
    LibraryClock::Timed(LibraryClock::Use::PhysicsQuery,
                        [&] { PhysicsWorld::Get().world().contactTest(&query, callback); });
    return callback.found();
}

// A negative distance becomes 0. An infinite one becomes kMaxQueryDistance, which is needed
// because the cast's end point is computed from the length and must be finite.
float QueryLength(float maxDistance) {
    return Mathf::Clamp(maxDistance, 0.f, Physics::kMaxQueryDistance);
}

// Hits at equal distance end up in no particular order, as std::sort is not stable.
void SortByDistance(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Fills `all` (when given) or `nearest`; returns whether anything was hit.
bool CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, QueryFilter filter,
             std::vector<RaycastHit>* all, RaycastHit& nearest) {
    // The caller's direction need not be of unit length; its size has no effect on how far the ray
    // reaches.
    const Vector3 unit = direction.normalized();
    const float length = QueryLength(maxDistance);
    // Returns before `nearest` is assigned, so here the caller's hit keeps its old contents. A ray
    // that runs and misses overwrites it with a default hit.
    if (unit == Vector3::zero || length <= 0.f) return false;
    HitCollector collector(filter, length, all);
    const Vector3 to = origin + unit * length;
    RayCallback callback(collector, origin, to);
    LibraryClock::Timed(LibraryClock::Use::PhysicsQuery, [&] {
        PhysicsWorld::Get().world().rayTest(ToBt(origin), ToBt(to), callback);
    });
    nearest = collector.nearest;
    // In list mode `found` stays false, so the list itself is the answer. That relies on callers
    // passing an empty list.
    return collector.found || (all != nullptr && !all->empty());
}

// The zero-length cast: what overlaps the sphere at the origin, each at distance 0.
void OverlapHits(const Vector3& origin, float radius, const Vector3& direction, QueryFilter filter,
                 std::vector<RaycastHit>& hits) {
    std::vector<Collider*> colliders;
    // A negative radius is treated as 0.
    btSphereShape sphere(Mathf::Max(radius, 0.f));
    Overlap(sphere, origin, Quaternion::identity, filter, &colliders);
    // An overlap has no point of impact, so the position of the collider's transform stands in for
    // it, and the normal faces against the direction. A zero direction gives a zero normal.
    for (Collider* collider : colliders)
        hits.push_back(
            MakeHit(collider, collider->transform()->position(), -direction.normalized(), 0.f));
}

bool CastSphere(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                QueryFilter filter, std::vector<RaycastHit>* all, RaycastHit& nearest) {
    // Does not test for a zero length itself; both callers send that case to OverlapHits first.
    const float length = QueryLength(maxDistance);
    HitCollector collector(filter, length, all);
    btSphereShape sphere(Mathf::Max(radius, 0.f));
    SweepCallback callback(collector);
    const Vector3 to = origin + direction.normalized() * length;
    LibraryClock::Timed(LibraryClock::Use::PhysicsQuery, [&] {
        // Both poses use the identity rotation, since turning a sphere changes nothing.
        PhysicsWorld::Get().world().convexSweepTest(&sphere, ToBt(origin, Quaternion::identity),
                                                    ToBt(to, Quaternion::identity), callback);
    });
    nearest = collector.nearest;
    return collector.found || (all != nullptr && !all->empty());
}

// Normalizing first means a direction too short to normalize counts as no direction, in line with
// the test CastRay makes.
bool IsZeroLength(const Vector3& direction, float maxDistance) {
    return direction.normalized() == Vector3::zero || QueryLength(maxDistance) <= 0.f;
}

}  // namespace

// ---- Settings --------------------------------------------------------------------------------

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(const Vector3& value) {
    PhysicsWorld::Get().SetGravity(value);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    // Affects only queries that ask for UseGlobal; the other trigger choices override it.
    PhysicsWorld::Get().queriesHitTriggers = value;
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // On a bad index the error is logged and the matrix is left as it was.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("Physics::IgnoreLayerCollision: layers must be between 0 and 31.");
        return;
    }
    // The world stores which layers do collide, so the flag is inverted here and again when read
    // back.
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}
void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

// ---- Rays ------------------------------------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // A null list selects the nearest-hit mode.
    return CastRay(origin, direction, maxDistance, MakeFilter(layerMask, triggers), nullptr, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RaycastHit ignored;
    CastRay(origin, direction, maxDistance, MakeFilter(layerMask, triggers), &hits, ignored);
    // Bullet reports hits in the order it visits objects, not by distance along the ray.
    SortByDistance(hits);
    return hits;
}

// ---- Sphere casts ----------------------------------------------------------------------------

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    const QueryFilter filter = MakeFilter(layerMask, triggers);
    // A sweep discards colliders the sphere starts inside, but this branch reports them. Starting
    // inside a box, a cast of length 5 leaves that box out and a cast of length 0 returns it.
    if (IsZeroLength(direction, maxDistance)) {
        std::vector<RaycastHit> hits;
        OverlapHits(origin, radius, direction, filter, hits);
        // `hit` is left untouched when nothing overlaps.
        if (hits.empty()) return false;
        // All these hits have distance 0, so the choice falls to the collider whose transform
        // position is closest to the origin, which need not be the one with the closest surface.
        // Squared lengths order the same way and save the roots.
        hit = *std::min_element(hits.begin(), hits.end(), [&](const auto& a, const auto& b) {
            return (a.point - origin).sqrMagnitude() < (b.point - origin).sqrMagnitude();
        });
        return true;
    }
    return CastSphere(origin, radius, direction, maxDistance, filter, nullptr, hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius,
                                               const Vector3& direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    const QueryFilter filter = MakeFilter(layerMask, triggers);
    std::vector<RaycastHit> hits;
    if (IsZeroLength(direction, maxDistance)) {
        // Left unsorted, since each distance is 0.
        OverlapHits(origin, radius, direction, filter, hits);
        return hits;
    }
    RaycastHit ignored;
    CastSphere(origin, radius, direction, maxDistance, filter, &hits, ignored);
    SortByDistance(hits);
    return hits;
}

// ---- Overlaps --------------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    OverlapSphereNonAlloc(center, radius, results, layerMask, triggers);
    return results;
}

// The list is emptied first but may still grow; passing the same one again lets its storage be
// reused. The return value equals its size.
int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::vector<Collider*>& results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    btSphereShape sphere(Mathf::Max(radius, 0.f));
    Overlap(sphere, center, Quaternion::identity, MakeFilter(layerMask, triggers), &results);
    return static_cast<int>(results.size());
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    // The sign of each half extent is dropped, so (-2, 1, 1) describes the same box as (2, 1, 1).
    btBoxShape box(
        ToBt({Mathf::Abs(halfExtents.x), Mathf::Abs(halfExtents.y), Mathf::Abs(halfExtents.z)}));
    Overlap(box, center, orientation, MakeFilter(layerMask, triggers), &results);
    return results;
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    btSphereShape sphere(Mathf::Max(radius, 0.f));
    // Passing no list lets the overlap stop looking after the first accepted collider.
    return Overlap(sphere, center, Quaternion::identity, MakeFilter(layerMask, triggers), nullptr);
}

}  // namespace engine
