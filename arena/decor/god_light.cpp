/*
 * Restarts the shaft at zero size and eases it to full size whenever it is enabled, while each
 * frame adds the elapsed turn to `eulerAngle`.
 */
#include "arena/decor/god_light.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void GodLight::OnEnable() {
    transform()->SetLocalScale(Vector3::zero);
    TransformTweens::Scale(transform(), Vector3::one, kGrowSeconds)
        .SetDelay(kGrowDelay)
        .SetEase(Ease::OutExpo);
}

void GodLight::Update() {
    eulerAngle.z += kTurnRate * Time::deltaTime();
    transform()->SetLocalEulerAngles(eulerAngle);
}

}  // namespace game
