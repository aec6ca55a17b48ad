// CollectableManagerNew: the level's power-up spawner. It holds the spawn points the level data
// gives; spawning starts at kick-off.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class CollectableManagerNew : public MonoBehaviour {
public:
    std::vector<Ref<Transform>> SpawningTransform;
    /// One entry per spawn point, true = free.
    std::vector<bool> AvailablityList;
    int LastSpawnIndex = 0;
    int LastCollectedIndex = -1;
    float SpawnTime = 10.f;
    float SpawnTimeUpdateAB = 10.f;
    float CurrentTime = 0.f;
};

}  // namespace game
