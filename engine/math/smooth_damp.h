// Critically damped smoothing toward a target, shared by the vector types (Mathf has the float
// form). `V` needs +, -, scaling by float, `V::ClampMagnitude`, `V::Dot` and `V::zero`.
#pragma once

#include "engine/math/mathf.h"

namespace engine {

template <typename V>
V SmoothDampVector(const V& current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTo = target;
    const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {  // overshot
        output = originalTo;
        currentVelocity = V::zero;
    }
    return output;
}

}  // namespace engine
