// ParticleManager: the match's spawner of visual effects, one template per `ParticleType`.
//
// Every `SpawnParticle` form instantiates the kind's template at `pos` (with the template's own
// rotation unless one is given), optionally under a parent; the forms with a `DestroyTime` destroy
// the instance after that many scaled seconds. The others leave its end to the template (the
// one-shot effects end themselves) or to the caller (the ballista keeps its indicator and pop-up).
// A kind without a template spawns nothing and returns nullptr.
#pragma once

#include <array>

#include "common/particle_type.h"
#include "common/prelude.h"
#include "common/singleton_mono.h"
#include "common/space.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

class ParticleManager : public SingletonMono<ParticleManager> {
public:
    static constexpr int kTypes = 10;

    // Templates; they must live for the run.
    const Prefab* HealthCollectable = nullptr;
    const Prefab* itemPick = nullptr;
    const Prefab* SpeedCollectable = nullptr;
    const Prefab* FuseBomb = nullptr;
    const Prefab* Smoke = nullptr;
    const Prefab* EmptyPopUp = nullptr;
    const Prefab* ThrownBrick = nullptr;
    const Prefab* Meteor = nullptr;
    const Prefab* MeteorExplosion = nullptr;
    const Prefab* Indicator = nullptr;
    /// By `ParticleType` value; built when the object is created.
    std::array<const Prefab*, kTypes> ParticleObjects{};

    void Awake() override;

    GameObject* SpawnParticle(ParticleType particle, Vector3 pos);
    /// `space` World: `pos` is a world point; Self: a point in `parent`'s local space.
    void SpawnParticle(ParticleType particle, Vector3 pos, Transform* parent, Space space);
    void SpawnParticle(ParticleType particle, Vector3 pos, Quaternion rot);
    GameObject* SpawnParticle(ParticleType particle, Vector3 pos, Quaternion rot,
                              Transform* parent);
    void SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime, Quaternion rot);
    void SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime, Quaternion rot,
                       Transform* parent);
    void SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime);
    /// `isReturn` only selects this form, which returns the instance.
    GameObject* SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime, bool isReturn);
    void SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime, Transform* parent);

    /// The one form the others forward to: `rot` nullptr keeps the template's rotation;
    /// `destroyTime` <= 0 leaves the instance alone.
    GameObject* Spawn(ParticleType particle, const Vector3& pos, const Quaternion* rot,
                      Transform* parent, float destroyTime);
};

}  // namespace game
