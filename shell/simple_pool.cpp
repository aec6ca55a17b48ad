/*
 * Finds or creates the pool for a prefab in PoolOf, which Spawn, Preload and Init share. Despawn
 * takes no prefab and works from the object's PoolMember instead.
 */
#include "shell/simple_pool.h"

#include <vector>

#include "engine/core/log.h"

namespace game {

GameObject* SimplePool::Spawn(const Prefab* prefab, const Vector3& position,
                              const Quaternion& rotation, Transform* parent) {
    if (prefab == nullptr) {
        Debug::LogError("SimplePool.Spawn: no prefab given; pass the prefab to pool.");
        return nullptr;
    }
    Pool& pool = PoolOf(*prefab, DEFAULT_POOL_SIZE);
    Transform& root = pool.Root();
    // This moves every instance still under the root, not just the new one; a null parent leaves
    // the root where it was last put.
    if (parent != nullptr && root.parent() != parent) root.SetParent(parent);
    return pool.Spawn(position, rotation, false);
}

void SimplePool::Despawn(GameObject* object) {
    PrefabPool::DespawnObject<PoolMember>(object);
}

void SimplePool::Preload(const Prefab* prefab, int quantity, Transform* parent) {
    if (prefab == nullptr) return;
    // Must precede the spawning, or Spawn would create the pool with a capacity of 3.
    PoolOf(*prefab, quantity);
    std::vector<GameObject*> spawned;
    for (int i = 0; i < quantity; ++i)
        if (GameObject* object = Spawn(prefab, Vector3::zero, Quaternion::identity, parent))
            spawned.push_back(object);
    // A separate loop, so that no spawn above reuses an object already given back.
    for (GameObject* object : spawned) Despawn(object);
}

void SimplePool::Init(const Prefab* prefab, int quantity) {
    if (prefab != nullptr) PoolOf(*prefab, quantity);
}

// The capacity counts only on creation: Init with 50 after a first Spawn changes nothing.
SimplePool::Pool& SimplePool::PoolOf(const Prefab& prefab, int capacity) {
    std::shared_ptr<Pool>& pool = pools[&prefab];
    if (!pool) pool = std::make_shared<Pool>(prefab, capacity);
    return *pool;
}

}  // namespace game
