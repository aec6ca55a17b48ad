// Engine-internal: which pairs of world objects Bullet may collide, decided by our rules (layer
// matrix, trigger and body rules) instead of Bullet's group bits. The broadphase filter runs when
// a pair is created; the dispatcher check runs every step for every pair, so layer changes and
// matrix edits apply to pairs that already exist.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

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

class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {}
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;

private:
    const PhysicsWorld& world_;
};

}  // namespace physics_detail
}  // namespace engine
