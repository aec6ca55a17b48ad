// IPowerUpFx: what the power-ups ask of the match's camera, effect spawner and floating pop-ups.
// The implementer publishes itself in `singleton`; with none the requests are skipped.
#pragma once

#include "common/particle_type.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

class IPowerUpFx {
public:
    virtual ~IPowerUpFx() = default;

    /// Plays the effect of `type` at world point `at`, under `parent` when given.
    virtual void SpawnParticle(ParticleType type, const Vector3& at, Transform* parent) = 0;
    /// The floating heal text of `amount` at `at`.
    virtual void HealPopUp(int amount, const Vector3& at) = 0;
    /// The gameplay camera's framing distance.
    virtual void SetCameraDistance(float distance) = 0;
    /// The framing distance recomputed from the hero's castles.
    virtual void SetCameraDistance() = 0;
    virtual void ShakeCamera(float intensity, float time) = 0;

    static inline SingletonSlot<IPowerUpFx> singleton;
};

}  // namespace game
