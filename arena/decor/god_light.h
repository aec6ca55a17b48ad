// GodLight: a light shaft of the scenery that grows in when shown and turns slowly about its
// local z axis (90 degrees a second of game time).
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/vector3.h"

namespace game {

class GodLight : public MonoBehaviour {
public:
    static constexpr float kGrowDelay = 0.5f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kTurnRate = 90.f;

    Vector3 eulerAngle;

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
