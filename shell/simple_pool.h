// SimplePool: the effect pools (arrows, meteors, pop-ups, near-miss texts...), one per prefab,
// created on first use and kept for the whole run, across scene loads.
//
//   GameObject* arrow = SimplePool::Spawn(&arrowPrefab, position, rotation);
//   SimplePool::Despawn(arrow);                 // deactivated, waits for the next Spawn
//
// Pools are keyed by the prefab's address, so a prefab must live for the run (see
// prefab_pool.h). An object no pool made is destroyed when given back.
#pragma once

#include <memory>
#include <unordered_map>

#include "common/prelude.h"
#include "common/static_state.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "shell/prefab_pool.h"
#include "shell/prefab_pool_member.h"

namespace game {

class SimplePool {
public:
    class PoolMember final : public PrefabPoolMember {};

    class Pool final : public PrefabPool {
    public:
        using PrefabPool::PrefabPool;

    protected:
        PrefabPoolMember& AddMember(GameObject& instance) override {
            return *instance.AddComponent<PoolMember>();
        }
    };

    /// Initial capacity of a pool made by `Spawn`.
    static constexpr int DEFAULT_POOL_SIZE = 3;

    static inline std::unordered_map<const Prefab*, std::shared_ptr<Pool>> pools;
    static inline const bool resetListed_ = StaticState::Add([] { pools.clear(); });

    /// An instance of `prefab` at the world pose, active. With a `parent` the pool's root moves
    /// under it (the instance stays under the root). nullptr (logged) without a prefab.
    static GameObject* Spawn(const Prefab* prefab, const Vector3& position,
                             const Quaternion& rotation, Transform* parent = nullptr);
    /// Back to its pool; an object no pool made is logged and destroyed. Nothing for nullptr.
    static void Despawn(GameObject* object);
    /// Makes `quantity` instances under `parent` (as Spawn does) and gives them all back.
    static void Preload(const Prefab* prefab, int quantity, Transform* parent = nullptr);
    /// Creates the pool of a prefab not pooled yet, with `quantity` as its initial capacity.
    static void Init(const Prefab* prefab, int quantity);

private:
    static Pool& PoolOf(const Prefab& prefab, int capacity);
};

}  // namespace game
