/*
 * Begin captures the start rotation and derives the change from it, and Apply rebuilds the
 * rotation from that start, so steps do not accumulate error. Distance reads what Begin stored, so
 * Begin must run first.
 */
#include "engine/tween/rotate_driver.h"

namespace engine {

RotateDriver::RotateDriver(std::function<Quaternion()> getter,
                           std::function<void(Quaternion)> setter, Vector3 end, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), mode_(mode) {}

void RotateDriver::Begin(bool relative) {
    start_ = getter_();
    startEuler_ = start_.eulerAngles();
    target_ = relative ? start_ * Quaternion::Euler(end_) : Quaternion::Euler(end_);
    // An absolute turn from y = 90 to y = 720 changes by 630 degrees; a relative one by the full
    // 720.
    const bool fromStart = mode_ == RotateMode::FastBeyond360 && !relative;
    changeEuler_ = fromStart ? end_ - startEuler_ : end_;
}

void RotateDriver::Apply(TweenSample sample) {
    const float a = sample.eased;
    switch (mode_) {
        case RotateMode::Fast:
            setter_(Quaternion::SlerpUnclamped(start_, target_, a));
            break;
        case RotateMode::FastBeyond360:
            setter_(Quaternion::Euler(startEuler_ + changeEuler_ * a));
            break;
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left turns about the world axes, on the right about the object's
            // own.
            setter_(Quaternion::Euler(changeEuler_ * a) * start_);
            break;
        case RotateMode::LocalAxisAdd:
            setter_(start_ * Quaternion::Euler(changeEuler_ * a));
            break;
    }
}

float RotateDriver::Distance() const {
    return mode_ == RotateMode::Fast ? Quaternion::Angle(start_, target_)
                                     : changeEuler_.magnitude();
}

}  // namespace engine
