// CalculationEasing: easing functions by name, in the (start, end, value) form: the eased value
// between start and end for a progress value from 0 to 1.
#pragma once

#include "common/prelude.h"

namespace game {

class CalculationEasing {
public:
    enum class Ease {
        EaseInQuad,
        EaseOutQuad,
        EaseInOutQuad,
        EaseInCubic,
        EaseOutCubic,
        EaseInOutCubic,
        EaseInQuart,
        EaseOutQuart,
        EaseInOutQuart,
        EaseInQuint,
        EaseOutQuint,
        EaseInOutQuint,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseInCirc,
        EaseOutCirc,
        EaseInOutCirc,
        Linear,
        Spring,
        EaseInBounce,
        EaseOutBounce,
        EaseInOutBounce,
        EaseInBack,
        EaseOutBack,
        EaseInOutBack,
        EaseInElastic,
        EaseOutElastic,
        EaseInOutElastic,
    };
    using Function = float (*)(float start, float end, float value);

    /// The function of that name; none for a value outside the enum.
    static Function GetEasingFunction(Ease ease);

    static float EaseOutQuad(float start, float end, float value);
    /// Linear interpolation with `value` clamped to 0..1.
    static float Linear(float start, float end, float value);
    static float Spring(float start, float end, float value);
};

}  // namespace game
