/*
 * Interpolates a value as start + change * eased. Begin must run first, since it reads the getter
 * and fixes the change that both Apply and Distance work from.
 */
#include "engine/tween/value_driver.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

float Length(float value) {
    return std::abs(value);
}
float Length(const Vector2& value) {
    return value.magnitude();
}
float Length(const Vector3& value) {
    return value.magnitude();
}
float Length(const Color& value) {
    return std::sqrt(value.r * value.r + value.g * value.g + value.b * value.b + value.a * value.a);
}

}  // namespace

template <TweenValue T>
void ValueDriver<T>::Begin(bool relative) {
    start_ = Stored(getter_());
    // A relative tween takes `end_` as the change itself. From a start of 10 with an end of 4, the
    // change is 4 when relative and -6 otherwise.
    change_ = relative ? end_ : end_ - start_;
}

template <TweenValue T>
void ValueDriver<T>::Apply(const TweenSample& sample) {
    // An eased value outside [0, 1] isn't clamped, so the result can pass either end.
    const Stored value = start_ + change_ * sample.eased;
    if constexpr (std::is_same_v<T, int>)
        setter_(Mathf::RoundToInt(value));
    else
        setter_(value);
}

template <TweenValue T>
float ValueDriver<T>::Distance() const {
    return Length(change_);
}

template class ValueDriver<float>;
template class ValueDriver<int>;
template class ValueDriver<Vector2>;
template class ValueDriver<Vector3>;
template class ValueDriver<Color>;

}  // namespace engine
