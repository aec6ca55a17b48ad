// ValueDriver<T, Setter>: drives one value through a getter and a setter, from the value read at
// start to `end` (or to start + end when relative). T is float, int, Vector2, Vector3 or Color;
// ints are interpolated as floats and rounded (halves to even). The setter's own type is kept so
// the per-frame call inlines; any callable taking a T works, std::function included.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_driver.h"

namespace engine {

template <typename T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

template <TweenValue T, typename Setter = std::function<void(T)>>
requires std::invocable<Setter&, T>
class ValueDriver final : public TweenDriver {
public:
    using Stored = std::conditional_t<std::is_same_v<T, int>, float, T>;

    ValueDriver(std::function<T()> getter, Setter setter, T end)
        : setter_(std::move(setter)), end_(Stored(end)), getter_(std::move(getter)) {}

    void Begin(bool relative) override {
        start_ = Stored(getter_());
        change_ = relative ? end_ : end_ - start_;
    }
    void Apply(TweenSample sample) override {
        const Stored value = start_ + change_ * sample.eased;
        if constexpr (std::is_same_v<T, int>)
            setter_(Mathf::RoundToInt(value));
        else
            setter_(value);
    }
    float Distance() const override {
        if constexpr (std::is_same_v<Stored, float>)
            return std::abs(change_);
        else if constexpr (std::is_same_v<Stored, Color>)
            return std::sqrt(change_.r * change_.r + change_.g * change_.g + change_.b * change_.b +
                             change_.a * change_.a);
        else
            return change_.magnitude();
    }

private:
    // What Apply reads comes first, so it shares a cache line.
    Setter setter_;
    Stored start_{};
    Stored change_{};
    Stored end_;
    std::function<T()> getter_;
};

}  // namespace engine
