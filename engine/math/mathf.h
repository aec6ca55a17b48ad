// Scalar math helpers in the style of the common engine's Mathf. Angles are in degrees.
#pragma once

#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// Smallest positive normal float (the common engine's value with flush-to-zero, as on ARM).
    /// Use it as "not zero", not as a comparison tolerance (see Approximately).
    static constexpr float Epsilon = std::numeric_limits<float>::min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // --- basic ---------------------------------------------------------------------------------
    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// 1 for zero and positive values, -1 for negative ones (like the common engine).
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static inline float Sqrt(float f) { return std::sqrt(f); }
    static inline float Pow(float f, float p) { return std::pow(f, p); }
    static inline float Exp(float f) { return std::exp(f); }
    static inline float Log(float f) { return std::log(f); }
    static inline float Log10(float f) { return std::log10(f); }
    static inline float Sin(float rad) { return std::sin(rad); }
    static inline float Cos(float rad) { return std::cos(rad); }
    static inline float Tan(float rad) { return std::tan(rad); }
    static inline float Asin(float f) { return std::asin(f); }
    static inline float Acos(float f) { return std::acos(f); }
    static inline float Atan(float f) { return std::atan(f); }
    static inline float Atan2(float y, float x) { return std::atan2(y, x); }
    static inline float Floor(float f) { return std::floor(f); }
    static inline float Ceil(float f) { return std::ceil(f); }
    /// Rounds half to even (like the common engine's Mathf.Round).
    static inline float Round(float f) { return std::nearbyint(f); }
    static inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    /// Rounds half to even: RoundToInt(2.5f) == 2, RoundToInt(3.5f) == 4 (like the common engine).
    static inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }

    static constexpr bool IsPowerOfTwo(int value) {
        return value > 0 && (value & (value - 1)) == 0;
    }
    static constexpr int NextPowerOfTwo(int value) {
        if (value <= 1) return 1;
        unsigned v = static_cast<unsigned>(value - 1);
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return static_cast<int>(v + 1);
    }

    // --- interpolation -------------------------------------------------------------------------
    /// a + (b - a) * t with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// The t for which Lerp(a, b, t) == value, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Moves current towards target by at most maxDelta (a negative maxDelta moves away).
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    /// Hermite interpolation between from and to, with t clamped to [0, 1].
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    /// True when a and b are equal up to a relative tolerance of 1e-6.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    /// Critically damped spring towards target (Game Programming Gems 4, as the common engine).
    /// A deltaTime <= 0 returns current and leaves velocity unchanged.
    static inline float SmoothDamp(float current, float target, float& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
        if (!(deltaTime > 0.0f)) return current;
        smoothTime = Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        const float originalTo = target;
        const float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        const float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * exp;
        float output = target + (change + temp) * exp;
        if ((originalTo - current > 0.0f) == (output > originalTo)) {  // overshot
            output = originalTo;
            currentVelocity = 0.0f;
        }
        return output;
    }

    // --- wrapping and angles -------------------------------------------------------------------
    /// Wraps t into [0, length): Repeat(-1, 3) == 2.
    static inline float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    /// Bounces t between 0 and length.
    static inline float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    /// Shortest signed difference target - current in degrees, in (-180, 180].
    static inline float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    /// Lerp for angles in degrees: takes the short way round. t is clamped.
    static inline float LerpAngle(float a, float b, float t) {
        return a + DeltaAngle(a, b) * Clamp01(t);
    }
    static inline float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
};

}  // namespace engine
