// SimpleBlockPool: the `Game` scene's brick pool. Every brick of a match comes from it and goes
// back to it; its start fills the pool with 300 waiting bricks so that play makes few objects.
//
//   GameObject* brick = SimpleBlockPool::Spawn(nullptr, position, rotation, nullptr, true);
//   SimpleBlockPool::Despawn(brick);   // deactivated, back under the pool root, collider on
//
// The pool root is a child of this component's object. A brick given back leaves whatever parent
// it had (an actor's stack) for the root. Spawning before this component has started makes the
// pool on demand, without the 300 prefilled bricks.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "shell/prefab_pool.h"
#include "shell/simple_block_pool_member.h"

namespace game {

class SimpleBlockPool : public MonoBehaviour {
public:
    class Pool final : public PrefabPool {
    public:
        using PrefabPool::PrefabPool;

    protected:
        PrefabPoolMember& AddMember(GameObject& instance) override;
        void OnDespawn(GameObject& brick) override;
    };

    static inline SingletonSlot<SimpleBlockPool> singleton;
    static constexpr int DEFAULT_POOL_SIZE = 300;

    /// The brick prefab (scene data); it must live for the run.
    const Prefab* ObjectPooled = nullptr;
    std::shared_ptr<Pool> PoolCreated;

    void Awake() override;
    void Start() override;

    /// A brick from the singleton's pool at `position`; its rotation is `rotation` unless
    /// `preserveRot`, when it keeps the one it had. The prefab and parent arguments are not used.
    /// nullptr (logged) when there is no brick pool in the scene.
    static GameObject* Spawn(const Prefab* prefab, const Vector3& position,
                             const Quaternion& rotation, Transform* parent, bool preserveRot);
    /// Back to its pool; an object no brick pool made is logged and destroyed.
    static void Despawn(GameObject* object);
    /// Gives back the first 401 active bricks under this object and destroys the others; bricks
    /// moved elsewhere and bricks already waiting are left alone.
    void DespawnAll();

private:
    /// The brick pool, made on first use; nullptr (logged) without a brick prefab.
    Pool* BrickPool();
};

}  // namespace game
