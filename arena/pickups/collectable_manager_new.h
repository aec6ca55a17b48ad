// CollectableManagerNew: the level's power-up spawner. From the kick-off on it puts one pick-up at
// a time on a free spawn point, never on the point used last (nor, in the `Update` cohort, on the
// point of the last pick-up taken), and lets uncollected pick-ups expire.
//
// Two variants, chosen by the cohort flag `Update` when the level starts:
// - plain: a countdown in whole game seconds from `SpawnTime`, restarted by each spawn attempt and
//   by each pick-up taken; a container with `MaxCount` 0 is switched off.
// - `Update`: an attempt every `SpawnTimeUpdateAB` seconds from `UpdateABContainers`; a container
//   never has more than `MaxCount` live pick-ups, and the question is offered only after 20 s of
//   clock time and only while an interstitial is available.
// Each attempt waits at least one frame, whatever the intervals say, and a level without spawn
// points or containers makes none. All waits are in scaled game time.
#pragma once

#include <vector>

#include "common/collectabletype.h"
#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

class Collectable;
class Level;

class CollectableManagerNew : public MonoBehaviour {
public:
    static constexpr float kQuestionAfterSeconds = 20.f;
    static constexpr float kSpawnLift = 0.5f;

    struct CollectableContainer {
        Collectabletype collectableType = Collectabletype::Health;
        /// `Update`: most live pick-ups; plain: 0 switches the container off.
        int MaxCount = 1;
        /// Life of an uncollected pick-up, in seconds.
        float DespawnDuraton = 10.f;
        /// `Update`: the live pick-ups of this container.
        std::vector<Ref<GameObject>> objects;
    };

    Ref<game::Level> Level;
    std::vector<CollectableContainer> containers;
    std::vector<CollectableContainer> UpdateABContainers;
    std::vector<Ref<Transform>> SpawningTransform;
    /// One entry per spawn point, true = free.
    std::vector<bool> AvailablityList;
    int LastSpawnIndex = 0;
    int LastCollectedIndex = -1;
    float SpawnTime = 10.f;
    float SpawnTimeUpdateAB = 10.f;
    bool canSpawnQuestions = true;
    /// The plain variant's countdown to the next attempt.
    float CurrentTime = 0.f;

    void Start() override;
    void OnDestroy() override;

    /// A free spawn point that is neither the last used nor the last taken, from a random start;
    /// the point is marked taken. Without one `HasPoint` is false, `index` 0 and the zero vector
    /// is returned.
    Vector3 GetRandomSpawnPos(bool& HasPoint, int& index);
    /// The `Update` variant's expiry of `go`, spawned from `containers[container]` at `index`.
    Routine IDespawn(Ref<GameObject> go, float time, int index, int container);

private:
    Routine PlainSpawning();
    Routine UpdateSpawning();
    /// One spawn attempt over the containers from a random start; true when the scan wrapped
    /// around to the containers before that start.
    bool SpawnAttempt(bool updateVariant);
    bool Skipped(const CollectableContainer& container, bool updateVariant) const;
    void Spawn(int container, int point, bool updateVariant);
    Routine PlainExpiry(Ref<Collectable> pickUp, float time, int index);
    void FreePoint(int index);

    HandlerKey kickOff_;
};

}  // namespace game
