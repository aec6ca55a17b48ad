// RotateDriver: turns a rotation read through a getter towards Euler angles `end` (degrees, Z then
// X then Y as Quaternion::Euler) in one of the RotateMode ways. Relative applies to Fast and
// FastBeyond360 (the end is added to the start angles); the axis-add modes are always relative.
#pragma once

#include <functional>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/rotate_mode.h"
#include "engine/tween/tween_driver.h"

namespace engine {

class RotateDriver final : public TweenDriver {
public:
    RotateDriver(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                 Vector3 end, RotateMode mode);

    void Begin(bool relative) override;
    void Apply(TweenSample sample) override;
    /// Degrees turned (speed-based rotations turn at degrees per second).
    float Distance() const override;

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 end_;
    RotateMode mode_;
    Quaternion start_;
    Quaternion target_;    // Fast
    Vector3 startEuler_;   // FastBeyond360
    Vector3 changeEuler_;  // every mode but Fast
};

}  // namespace engine
