// ValueDriver<T>: drives one value through a getter and a setter, from the value read at start to
// `end` (or to start + end when relative). Made for T = float, int, Vector2, Vector3 and Color;
// ints are rounded to the nearest value (halves to even).
#pragma once

#include <functional>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_driver.h"

namespace engine {

template <typename T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

template <TweenValue T>
class ValueDriver final : public TweenDriver {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    /// Ints are interpolated as floats.
    using Stored = std::conditional_t<std::is_same_v<T, int>, float, T>;

    ValueDriver(Getter getter, Setter setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(Stored(end)) {}

    void Begin(bool relative) override;
    void Apply(const TweenSample& sample) override;
    float Distance() const override;

private:
    Getter getter_;
    Setter setter_;
    Stored end_;
    Stored start_{};
    Stored change_{};
};

extern template class ValueDriver<float>;
extern template class ValueDriver<int>;
extern template class ValueDriver<Vector2>;
extern template class ValueDriver<Vector3>;
extern template class ValueDriver<Color>;

}  // namespace engine
