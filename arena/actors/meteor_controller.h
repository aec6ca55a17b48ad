// MeteorController: the match's one meteor shower service. A shower called by a fighter drops 4
// to 7 meteors, one after another, on every castle of the other fighters that holds 0 or more
// (neutral castles and the caller's own are spared); each impact takes 7 from the castle's value.
// The hero's shower pulls the camera back to show the arena while it runs.
#pragma once

#include <vector>

#include "arena/actors/i_damageable.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace game {

class Actor;
class SiegeTarget;

class MeteorController : public MonoBehaviour {
public:
    static constexpr int kPreloaded = 15;
    static constexpr int kDamage = 7;
    static constexpr int kMinMeteors = 4;
    static constexpr int kMaxMeteors = 7;
    static constexpr float kDropHeight = 30.f;
    static constexpr float kSpawnSpread = 15.f;
    static constexpr float kImpactSpread = 3.f;
    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kExplosionSeconds = 1.f;
    static constexpr float kShowerCameraDistance = 60.f;
    static constexpr float kShakeIntensity = 2.4f;
    static constexpr float kShakeSeconds = 0.15f;

    /// The falling meteor (pooled); it must live for the run.
    const Prefab* MeteorPrefab = nullptr;
    static inline SingletonSlot<MeteorController> singleton;
    /// The castles of the newest shower.
    std::vector<Ref<IDamageable>> DamageablesInRange;

    void Start() override;
    /// Starts a shower for `actor` on this controller.
    void SendMeteor(Actor& actor);
    /// The shower routine.
    Routine FireMeteor(Ref<Actor> actor);
    /// Gives `obj` back to the pool one frame later.
    Routine Despawner(Ref<GameObject> obj);

private:
    Routine Bombard(Ref<Actor> actor, Ref<SiegeTarget> castle);
    void Drop(const Ref<Actor>& actor, const Ref<SiegeTarget>& castle, const Vector3& centre);
    void Impact(bool byHero, const Ref<SiegeTarget>& castle, const Ref<GameObject>& meteor);
};

}  // namespace game
