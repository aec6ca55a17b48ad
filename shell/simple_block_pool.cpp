/*
 * Holds one brick pool per component, built on demand by BrickPool for both the prefill in Start
 * and the static Spawn. Spawn reaches the pool through the singleton that Awake sets, while
 * Despawn works from the brick's own member component and needs no singleton.
 */
#include "shell/simple_block_pool.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"

namespace game {

// This type marks the bricks as this pool's own; Despawn and DespawnAll name the same type, so the
// three must change together.
PrefabPoolMember& SimpleBlockPool::Pool::AddMember(GameObject& instance) {
    return *instance.AddComponent<SimpleBlockPoolMember>();
}

void SimpleBlockPool::Pool::OnDespawn(GameObject& brick) {
    brick.transform()->SetParent(&Root());
    // Whatever state the brick was given back in (already inactive, collider switched off while
    // carried or thrown), it waits collectable.
    if (auto* collider = brick.GetComponent<BoxCollider>()) collider->SetEnabled(true);
}

void SimpleBlockPool::Awake() {
    singleton = this;
}

void SimpleBlockPool::Start() {
    Pool* pool = BrickPool();
    if (pool == nullptr) return;
    std::vector<GameObject*> bricks;
    bricks.reserve(DEFAULT_POOL_SIZE);
    for (int i = 0; i < DEFAULT_POOL_SIZE; ++i)
        if (GameObject* brick = pool->Spawn(Vector3::zero, Quaternion::identity, false))
            bricks.push_back(brick);
    // Given back only once all are spawned: returning each brick inside the first loop would let
    // the next Spawn reuse it, leaving one waiting brick instead of 300.
    for (GameObject* brick : bricks) Despawn(brick);
}

GameObject* SimpleBlockPool::Spawn(const Prefab* /*prefab*/, const Vector3& position,
                                   const Quaternion& rotation, Transform* /*parent*/,
                                   bool preserveRot) {
    Pool* pool = singleton ? singleton->BrickPool() : nullptr;
    if (pool == nullptr) {
        Debug::LogError("SimpleBlockPool.Spawn: no brick pool; the Game scene must hold one.");
        return nullptr;
    }
    return pool->Spawn(position, rotation, preserveRot);
}

void SimpleBlockPool::Despawn(GameObject* object) {
    PrefabPool::DespawnObject<SimpleBlockPoolMember>(object);
}

void SimpleBlockPool::DespawnAll() {
    PrefabPool::DespawnAllUnder<SimpleBlockPoolMember>(*gameObject());
}

SimpleBlockPool::Pool* SimpleBlockPool::BrickPool() {
    // The pool root goes under this component's transform, where DespawnAll searches.
    if (!PoolCreated && ObjectPooled != nullptr)
        PoolCreated = std::make_shared<Pool>(*ObjectPooled, DEFAULT_POOL_SIZE, transform());
    if (!PoolCreated) Debug::LogError("SimpleBlockPool: ObjectPooled is not set; set the brick.");
    return PoolCreated.get();
}

}  // namespace game
