/*
 * Passes both of Bullet's pair checks on to PhysicsWorld::ShouldPair, so that the broadphase and
 * the dispatcher follow one set of rules.
 */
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
    return btCollisionDispatcher::needsCollision(body0, body1) && world_.ShouldPair(body0, body1);
}

}  // namespace engine::physics_detail
