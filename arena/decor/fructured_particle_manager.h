// FructuredParticleManager: emits a pair of coloured particles at a world point from the scene's
// particle system (`system1`; `system2` is held for the scene). Scene data may call it.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"

namespace game {

class FructuredParticleManager : public MonoBehaviour {
public:
    static constexpr int kPerEmit = 2;

    static inline SingletonSlot<FructuredParticleManager> Singleton;

    Ref<ParticleSystem> system1;
    Ref<ParticleSystem> system2;

    void Start() override { Singleton = this; }

    /// Two particles of `color` at `GlobalPos` (the system's shape spreads them), then plays.
    void Emit(Vector3 GlobalPos, Color color);
};

}  // namespace game
