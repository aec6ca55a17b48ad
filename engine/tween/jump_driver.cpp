#include "engine/tween/jump_driver.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

JumpDriver::JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 end, float power, int jumps)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      power_(power),
      jumps_(Mathf::Max(jumps, 1)) {}

void JumpDriver::Begin(bool relative) {
    start_ = getter_();
    change_ = relative ? end_ : end_ - start_;
}

void JumpDriver::Apply(TweenSample sample) {
    const float phase = Mathf::Clamp01(sample.linear) * static_cast<float>(jumps_);
    const float u = phase - std::floor(phase);  // progress through the current hump
    // OutQuad up over the first half, InQuad down over the second: one parabola.
    const float rise = 2.f * u - 1.f;
    Vector3 point = start_ + change_ * sample.eased;
    point.y += power_ * (1.f - rise * rise);
    setter_(point);
}

float JumpDriver::Distance() const {
    return Vector2(change_.x, change_.z).magnitude();
}

}  // namespace engine
