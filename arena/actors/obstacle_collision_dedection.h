// ObstacleCollisionDedectiıon: on the hero's character controller, pushes the loose bodies it
// walks into along the walk, scaled by `weight`. Kinematic bodies and static colliders stay put.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class ObstacleCollisionDedectiıon : public MonoBehaviour {
public:
    static constexpr float kForceScale = 10.f;

    float pushPower = 2.f;
    float weight = 6.f;

    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
};

}  // namespace game
