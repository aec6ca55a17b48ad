/*
 * Maps normalised time to eased progress for each Ease value. Evaluate divides elapsed by duration
 * and passes the result to EvaluateNormalized, which picks a curve. Most curves are defined only
 * in their In form; Out and InOut derive the others by mirroring it. The shared parameters change
 * meaning by family: overshoot for Back, amplitude and period for Elastic, flash count and fade
 * for Flash. Time is not clamped here, so callers should pass 0 to 1.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.f * Mathf::PI;
constexpr float kHalfPi = 0.5f * Mathf::PI;

// Plays the In curve at half size, then its point mirror, meeting at 0.5. For InQuad at t = 0.75,
// in(0.5) is 0.25, giving 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? 0.5f * in(2.f * t) : 1.f - 0.5f * in(2.f - 2.f * t);
}

float InSine(float t) {
    return 1.f - std::cos(t * kHalfPi);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is forced to exactly
    // 0.
    return t <= 0.f ? 0.f : std::exp2(10.f * (t - 1.f));
}
float InCirc(float t) {
    // The Max keeps the square root real if t goes slightly past 1.
    return 1.f - std::sqrt(Mathf::Max(0.f, 1.f - t * t));
}
float Out(float (*in)(float), float t) {
    return 1.f - in(1.f - t);
}

float OutBounce(float t) {
    // Four parabolas, each bounce a quarter as high as the one before.
    constexpr float k = 7.5625f, d = 2.75f;
    // An arc centred at centre / d with its lowest value at floor. Since k equals d squared,
    // neighbouring arcs meet at 1: at t = 2 / d, the second gives 0.25 + 0.75 and the third 0.0625
    // + 0.9375.
    const auto arc = [&](float centre, float floor) {
        const float u = t - centre / d;
        return k * u * u + floor;
    };
    if (t < 1.f / d) return k * t * t;
    if (t < 2.f / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}
float InBounce(float t) {
    return 1.f - OutBounce(1.f - t);
}

// Goes negative while t is below s / (s + 1): with s = 1 and t = 0.25 it gives -0.03125. With s =
// 0 it is plain cubic.
float InBack(float t, float s) {
    return t * t * ((s + 1.f) * t - s);
}
float InOutBack(float t, float s) {
    s *= 1.525f;  // keeps the overshoot of each half like the one-sided curves
    return t < 0.5f ? 0.5f * InBack(2.f * t, s) : 1.f - 0.5f * InBack(2.f - 2.f * t, s);
}

// Phase shift so that a decaying sine of this amplitude starts at 0.
float ElasticShift(float amplitude, float period) {
    // Both branches agree at amplitude 1, where asin(1) is a quarter turn. Below 1, the asin
    // argument would leave its domain.
    return amplitude <= 1.f ? period / 4.f : period / kTwoPi * std::asin(1.f / amplitude);
}
float InElastic(float t, float amplitude, float period) {
    // Pins both ends exactly, since the formula leaves a small residue at t = 0, and holds them
    // for t outside the range.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    amplitude = Mathf::Max(amplitude, 1.f);
    const float shift = ElasticShift(amplitude, period);
    // At t = 1 the shift makes the sine -1 / amplitude, so the product reaches 1 and joins the
    // pinned end.
    return -amplitude * std::exp2(10.f * (t - 1.f)) * std::sin((t - 1.f - shift) * kTwoPi / period);
}
float InOutElastic(float t, float amplitude, float period) {
    return t < 0.5f ? 0.5f * InElastic(2.f * t, amplitude, period)
                    : 1.f - 0.5f * InElastic(2.f - 2.f * t, amplitude, period);
}

float Flash(float carrier, float t, float flashes, float fade) {
    // A whole number of flashes brings the cosine back to its start at t = 1, so the curve ends on
    // the carrier.
    const int count = Mathf::Max(1, Mathf::RoundToInt(flashes));
    fade = Mathf::Clamp(fade, -1.f, 1.f);
    // Positive fade weakens later flashes, negative fade weakens earlier ones: at -0.5 the
    // strength rises from 0.5 to 1.
    const float strength = fade >= 0.f ? 1.f - fade * t : 1.f + fade * (1.f - t);
    // Runs 0 to 1 and back once per flash; two flashes peak at t = 0.25 and 0.75.
    const float flash = 0.5f * (1.f - std::cos(kTwoPi * static_cast<float>(count) * t));
    return carrier + (1.f - carrier) * flash * strength;
}

}  // namespace

float Evaluate(Ease ease, float elapsed, float duration, float overshootOrAmplitude, float period) {
    // A zero or negative duration counts as finished, which also avoids dividing by zero.
    return duration <= 0.f
               ? 1.f
               : EvaluateNormalized(ease, elapsed / duration, overshootOrAmplitude, period);
}

float EvaluateNormalized(Ease ease, float t, float overshootOrAmplitude, float period) {
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(InSine, t);
        case Ease::InOutSine:
            return InOut(InSine, t);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            // Expanded form of 1 - (1 - t)^2.
            return t * (2.f - t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(InQuint, t);
        case Ease::InOutQuint:
            return InOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InElastic:
            return InElastic(t, s, period > 0.f ? period : 0.3f);
        case Ease::OutElastic:
            // Mirrored by hand because Out accepts only functions of t alone.
            return 1.f - InElastic(1.f - t, s, period > 0.f ? period : 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period > 0.f ? period : 0.45f);
        case Ease::InBack:
            return InBack(t, s);
        case Ease::OutBack:
            return 1.f - InBack(1.f - t, s);
        case Ease::InOutBack:
            return InOutBack(t, s);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
        case Ease::Flash:
            // Here s is the number of flashes and period is the fade; the other Flash cases change
            // only the carrier.
            return Flash(t, t, s, period);
        case Ease::InFlash:
            return Flash(InQuad(t), t, s, period);
        case Ease::OutFlash:
            return Flash(Out(InQuad, t), t, s, period);
        case Ease::InOutFlash:
            return Flash(InOut(InQuad, t), t, s, period);
    }
    // Reached only by a value outside the enum, which eases linearly.
    return t;
}

}  // namespace engine
