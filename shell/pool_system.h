// PoolSystem: the `Game` scene's effect-pool filler. When it starts it preloads every row of
// `SpawnObjects` into `SimplePool`, with the pool roots under its own object; `DespawnAll` (at
// match start) takes back what is still out under it. Row 0 is the arrow, which the bows read.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace game {

class PoolSystem : public MonoBehaviour {
public:
    struct SpawnObject {
        int Quantity = 0;
        /// Must live for the run (pools are keyed by it).
        const Prefab* obj = nullptr;
    };

    static inline SingletonSlot<PoolSystem> singleton;
    std::vector<SpawnObject> SpawnObjects;

    void Start() override;
    /// Gives back the first 401 active pooled effects under this object and destroys the others;
    /// effects moved elsewhere and effects already waiting are left alone.
    void DespawnAll();
};

}  // namespace game
