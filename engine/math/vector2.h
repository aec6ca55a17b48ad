// 2D vector (UI, screen positions, texture coordinates).
#pragma once

#include <cassert>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/smooth_damp.h"

namespace engine {

// Provides a two-float value type with arithmetic, length, angle and interpolation helpers.
// Vector3 is only declared at this point, because vector3.h includes this header; the converting
// constructor is therefore declared here and defined there. Most length-based helpers start from
// sqrMagnitude() and take a square root only when a true length is needed. SmoothDamp hands its
// work to the shared SmoothDampVector template, which calls back into ClampMagnitude, Dot, zero
// and the free operators.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr float kEpsilon = 0.00001f;
    // Lower limit for the product of two lengths in Angle, so it is far smaller than kEpsilon,
    // which limits a single length.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    /// Drops z. Defined in vector3.h.
    explicit constexpr Vector2(const Vector3& v);

    // Declared without a value because the type is still incomplete here. The constexpr
    // definitions follow the class, and inline lets many source files include them.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    // Returns a reference, so v[1] = 3 writes y. The index must be 0 or 1.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the magnitude is below 1e-5.
    Vector2 normalized() const {
        const float mag = magnitude();
        // The test also fails for a NaN length, so that case gives zero too.
        return mag > kEpsilon ? Vector2(x / mag, y / mag) : Vector2();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Set(float nx, float ny) {
        x = nx;
        y = ny;
    }
    /// Component-wise multiplication in place.
    constexpr void Scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // t is not limited, so values outside [0, 1] extrapolate: from 2 to 6 with t 1.5 gives 8.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // inNormal must be unit length for a true mirror. Direction (1, -1) against normal (0, 1) has
    // dot -1, so f is 2 and the result is (1, 1).
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        const float f = -2.0f * Dot(inNormal, inDirection);
        return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y};
    }

    static float Distance(const Vector2& a, const Vector2& b) {
        return Vector2(a.x - b.x, a.y - b.y).magnitude();
    }
    // Steps along the straight line without passing the target: from (0, 0) to (3, 4) with a step
    // of 2, s is 2 / 5 and the result is (1.2, 1.6). A negative step moves away from the target.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta) {
        const float dx = target.x - current.x, dy = target.y - current.y;
        const float sqDist = dx * dx + dy * dy;
        // The zero test keeps the division below from dividing by zero. The sign test is needed
        // because squaring would make a step of -5 look like 5 and snap to the target.
        if (sqDist == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        const float s = maxDistanceDelta / std::sqrt(sqDist);
        return {current.x + dx * s, current.y + dy * s};
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        const float sq = v.sqrMagnitude();
        // Comparing squares avoids the square root for vectors already short enough. (3, 4)
        // limited to 2.5 is scaled by 0.5 to (1.5, 2).
        if (sq > maxLength * maxLength) {
            const float s = maxLength / std::sqrt(sq);
            return {v.x * s, v.y * s};
        }
        return v;
    }
    /// Unsigned angle in degrees, in [0, 180]. 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        // One square root of the multiplied squares equals the product of both lengths.
        const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the ratio slightly past 1 or -1, where acos would return NaN, hence
        // the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// Angle in degrees, positive when to is counter-clockwise from from.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving +90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
/// Approximate: true when the squared distance is below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // Closeness does not chain: x values 0, 0.000008 and 0.000016 match their neighbours, but the
    // first and last differ.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{-Mathf::Infinity, -Mathf::Infinity};

// currentVelocity is both read and updated, so the caller keeps one variable per smoothed value
// and passes it again on the next call.
inline Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
