/*
 * Begin lays out a random path of offsets around the start value, and Apply walks it in straight
 * segments. Random numbers are drawn only in Begin, so Apply gives the same value for the same
 * progress.
 */
#include "engine/tween/shake_driver.h"

#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine {

ShakeDriver::ShakeDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      count_(
          Mathf::Clamp(Mathf::RoundToInt(static_cast<float>(vibrato) * duration), 1, kMaxPoints)),
      randomness_(Mathf::Clamp(randomness, 0.f, 180.f)),
      fadeOut_(fadeOut) {}

void ShakeDriver::Begin(bool /*relative*/) {
    start_ = getter_();
    // The two extra entries stay zero, one at each end, so the shake leaves from and returns to
    // the start value.
    offsets_.assign(static_cast<std::size_t>(count_) + 2, Vector3::zero);
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < count_; ++i) {
        // With 4 points the fades are 1, 0.75, 0.5 and 0.25.
        const float fade =
            fadeOut_ ? 1.f - static_cast<float>(i) / static_cast<float>(count_) : 1.f;
        offsets_[static_cast<std::size_t>(i) + 1] = Vector3::Scale(direction, strength_) * fade;
        const Quaternion turn =
            Quaternion::AngleAxis(Random::Range(-randomness_, randomness_), Random::onUnitSphere());
        // With randomness 0 the points alternate along one line.
        direction = turn * -direction;
    }
}

void ShakeDriver::Apply(TweenSample sample) {
    const float segments = static_cast<float>(offsets_.size() - 1);
    const float at = Mathf::Clamp01(sample.eased) * segments;
    // At progress 1 the index is held one back, so i + 1 stays in range and the blend lands on the
    // last offset.
    const int index = Mathf::Min(static_cast<int>(at), static_cast<int>(offsets_.size()) - 2);
    const auto i = static_cast<std::size_t>(index);
    setter_(start_ +
            Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], at - static_cast<float>(index)));
}

}  // namespace engine
