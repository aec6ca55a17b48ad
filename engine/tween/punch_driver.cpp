/*
 * Offsets the start value by a sine wave under a linearly falling envelope; Begin stores the start
 * that Apply adds to.
 */
#include "engine/tween/punch_driver.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

PunchDriver::PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         Vector3 punch, float duration, int vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      halfCycles_(Mathf::Max(1.f, Mathf::Round(static_cast<float>(vibrato) * duration))),
      elasticity_(Mathf::Clamp01(elasticity)) {}

void PunchDriver::Begin(bool /*relative*/) {
    start_ = getter_();
}

void PunchDriver::Apply(TweenSample sample) {
    const float t = Mathf::Clamp01(sample.eased);
    // A vibrato of 10 over 0.5 s gives 5 half-cycles, so the first peak is at t = 0.1, scaled by
    // 0.9.
    float swing = std::sin(Mathf::PI * halfCycles_ * t);
    if (swing < 0.f) swing *= elasticity_;
    setter_(start_ + punch_ * (swing * (1.f - t)));
}

}  // namespace engine
