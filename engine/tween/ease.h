// Easing curves: how a tween's normalised time maps to progress from start (0) to end (1).
//
// The standard 31 curves (Linear and In/Out/InOut of Sine, Quad, Cubic, Quart, Quint, Expo, Circ,
// Elastic, Back, Bounce) follow the classic closed forms. Two parameters tune some of them:
//   Back:    `overshootOrAmplitude` is the overshoot (1.70158 gives about 10 %).
//   Elastic: `overshootOrAmplitude` is the amplitude (values below 1 count as 1) and `period` the
//            oscillation period as a fraction of the duration (0 picks 0.3, or 0.45 for InOut).
//   Flash:   the value flashes to the end `round(overshootOrAmplitude)` times (at least once) while
//            it travels there along a linear (Flash), quadratic in (InFlash), quadratic out
//            (OutFlash) or quadratic in-out (InOutFlash) path. `period` in [-1, 1] fades the
//            flashes: positive fades them out over time, negative fades them in, 0 keeps them.
// Every curve is 0 at the start and 1 at the end; Back and Elastic leave [0, 1] in between.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Progress after `elapsed` of `duration` seconds. A duration of 0 or less is already at the end.
/// `elapsed` is not clamped: callers pass a time within [0, duration].
float Evaluate(Ease ease, float elapsed, float duration, float overshootOrAmplitude, float period);

/// Progress at normalised time `t` in [0, 1].
float EvaluateNormalized(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                         float period = 0.f);

/// Progress at normalised time `t` in [0, 1] with the default overshoot and period.
inline float Evaluate(Ease ease, float t) {
    return EvaluateNormalized(ease, t);
}

}  // namespace engine
