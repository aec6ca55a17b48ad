// Engine-internal: which pairs of world objects Bullet may collide, decided by our rules (layer
// matrix, trigger and body rules) instead of Bullet's group bits. The broadphase filter runs when
// a pair is created; the dispatcher check runs every step for every pair, so layer changes and
// matrix edits apply to pairs that already exist.
//
// The dispatcher also keeps what the contact tracker needs to leave resting manifolds unread: a
// note per manifold, in the dispatcher's own manifold order, and a mark on every object whose
// manifolds may have changed since the last gather (Bullet collided it, or its compound changed).
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class PhysicsWorld;

namespace physics_detail {

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;

private:
    const PhysicsWorld& world_;
};

/// What the last gather listed for one manifold: where its collider pairs stand in that list.
struct ManifoldNote {
    uint32_t listedAt = 0;  // the gather that listed it; 0 before any
    uint32_t pairCount = 0;
    std::array<uint32_t, MANIFOLD_CACHE_SIZE> pairs{};
};

class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {}
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    btPersistentManifold* getNewManifold(const btCollisionObject* body0,
                                         const btCollisionObject* body1) override;
    void releaseManifold(btPersistentManifold* manifold) override;

    /// Notes of the manifolds, index for index with getManifoldByIndexInternal.
    std::vector<ManifoldNote>& notes() { return notes_; }
    /// The coming gather; marks made now count for it.
    uint32_t gather() const { return gather_; }
    void EndGather() { ++gather_; }
    /// The object's manifolds must be read again at the coming gather. Bullet leaves user index
    /// 3 to us; the objects are ours, made non-const.
    void Touch(const btCollisionObject& object) const {
        const_cast<btCollisionObject&>(object).setUserIndex3(static_cast<int>(gather_));
    }
    bool Touched(const btCollisionObject& object) const {
        return object.getUserIndex3() == static_cast<int>(gather_);
    }

private:
    const PhysicsWorld& world_;
    std::vector<ManifoldNote> notes_;
    uint32_t gather_ = 1;
};

}  // namespace physics_detail
}  // namespace engine
