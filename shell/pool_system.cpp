/*
 * Preloads the scene's rows under this object's transform, which is also the subtree DespawnAll
 * later searches for members to give back.
 */
#include "shell/pool_system.h"

#include "engine/core/game_object.h"
#include "shell/prefab_pool.h"
#include "shell/simple_pool.h"

namespace game {

void PoolSystem::Start() {
    singleton = this;
    for (const SpawnObject& row : SpawnObjects)
        SimplePool::Preload(row.obj, row.Quantity, transform());
}

void PoolSystem::DespawnAll() {
    PrefabPool::DespawnAllUnder<SimplePool::PoolMember>(*gameObject());
}

}  // namespace game
