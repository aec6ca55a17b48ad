// PowerUpFx: the Game scene's answer to the power-ups' requests, handed on to the match's effect
// spawner, floating texts, gameplay camera and camera shake. A missing receiver skips the request.
#pragma once

#include "arena/actors/i_power_up_fx.h"
#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace scenes {

class PowerUpFx : public engine::MonoBehaviour, public game::IPowerUpFx {
public:
    void Awake() override;

    void SpawnParticle(game::ParticleType type, const engine::Vector3& at,
                       engine::Transform* parent) override;
    void HealPopUp(int amount, const engine::Vector3& at) override;
    void SetCameraDistance(float distance) override;
    void SetCameraDistance() override;
    void ShakeCamera(float intensity, float time) override;

    /// The "PowerUpFx" object with its component.
    static PowerUpFx* Make();
};

}  // namespace scenes
