#include "engine/physics/collision_filter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/physics_world.h"

namespace engine::physics_detail {

// The casts rely on Bullet storing the collision object in each proxy's m_clientObject.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    return world_.ShouldPair(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                             static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* body0,
                                         const btCollisionObject* body1) {
    // Bullet's own test first: it skips pairs of two sleeping sides cheaply.
    if (!btCollisionDispatcher::needsCollision(body0, body1) || !world_.ShouldPair(body0, body1))
        return false;
    // Bullet is about to refresh (or make) their manifolds.
    Touch(*body0);
    Touch(*body1);
    return true;
}

btPersistentManifold* FilteringDispatcher::getNewManifold(const btCollisionObject* body0,
                                                          const btCollisionObject* body1) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(body0, body1);
    notes_.emplace_back();
    return manifold;
}

void FilteringDispatcher::releaseManifold(btPersistentManifold* manifold) {
    // Bullet moves the last manifold into the freed place; mirror it.
    const auto index = static_cast<std::size_t>(manifold->m_index1a);
    btCollisionDispatcher::releaseManifold(manifold);
    notes_[index] = notes_.back();
    notes_.pop_back();
}

}  // namespace engine::physics_detail
