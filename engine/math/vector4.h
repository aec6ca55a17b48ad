// 4D vector (homogeneous coordinates, shader parameters).
#pragma once

#include <cassert>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Provides a four-float vector whose component-wise arithmetic, length, angle and interpolation
// treat w exactly like x, y and z. Nothing here divides by w, so homogeneous points must be
// converted by the caller before their xyz part is used as a position. Construction from Vector2
// or Vector3 is explicit and fills the absent components with zero unless told otherwise. The
// geometric helpers follow the same pattern as in the smaller vectors: compare squared lengths
// first, then take a square root only if scaling is needed.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Length limit for normalized(); Angle uses its own, much smaller limit because it tests a
    // product of two lengths.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // w defaults to 0, which in homogeneous coordinates marks a direction that translation does
    // not move. Pass 1 for a point.
    explicit constexpr Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit constexpr Vector4(const Vector2& v, float z_ = 0.0f, float w_ = 0.0f)
        : x(v.x), y(v.y), z(z_), w(w_) {}

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    // Index 3 reaches w; indices outside 0 to 3 break the precondition.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    /// (x, y, z), dropping w.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    // Reads the components as stored, so a homogeneous w other than 1 is not divided out.
    constexpr Vector2 xy() const { return {x, y}; }

    // Includes w, so the homogeneous point (3, 4, 0, 1) has squared length 26, not 25.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Divides all four components by the 4D length, which is different from dividing by w. A
    // length of 1e-5 or less gives the zero vector.
    Vector4 normalized() const {
        const float mag = magnitude();
        return mag > kEpsilon ? Vector4(x / mag, y / mag, z / mag, w / mag) : Vector4();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Set(float nx, float ny, float nz, float nw) {
        x = nx;
        y = ny;
        z = nz;
        w = nw;
    }
    // Changes this vector, whereas the static overload with two arguments returns a new one.
    constexpr void Scale(const Vector4& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // Divides each component separately with no zero check, so d must be non-zero for a finite
    // result.
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }
    // Interpolates w along with the rest and lets t run past either end; Lerp is the clamped form.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Projects a onto the line along b, which need not be unit length. For a (1, 2, 3, 4) and b
    // (0, 0, 0, 2), s is 8 / 4 = 2 and the result is (0, 0, 0, 4).
    static constexpr Vector4 Project(const Vector4& a, const Vector4& b) {
        const float sq = Dot(b, b);
        // Stops a zero b from causing a division by zero; the projection is then zero.
        if (sq < Mathf::Epsilon) return {};
        const float s = Dot(a, b) / sq;
        return {b.x * s, b.y * s, b.z * s, b.w * s};
    }

    static float Distance(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta) {
        const Vector4 d(target.x - current.x, target.y - current.y, target.z - current.z,
                        target.w - current.w);
        const float sqDist = d.sqrMagnitude();
        // Handles arrival and coincident points before the division, and returns the target
        // unchanged so no rounding is left over. The sign check matters because the squared step
        // loses its sign.
        if (sqDist == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // Fraction of the remaining distance covered by this step: a step of 1 over a distance of
        // 4 gives 0.25.
        const float s = maxDistanceDelta / std::sqrt(sqDist);
        return {current.x + d.x * s, current.y + d.y * s, current.z + d.z * s, current.w + d.w * s};
    }
    static Vector4 ClampMagnitude(const Vector4& v, float maxLength) {
        const float sq = v.sqrMagnitude();
        // Vectors at or under the limit are returned untouched, so no rounding creeps in when this
        // is applied repeatedly to a short vector.
        if (sq > maxLength * maxLength) {
            const float s = maxLength / std::sqrt(sq);
            return {v.x * s, v.y * s, v.z * s, v.w * s};
        }
        return v;
    }
    /// Unsigned angle in degrees, in [0, 180]. 0 when either vector is zero.
    static float Angle(const Vector4& from, const Vector4& to) {
        const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // Without this test a zero vector would lead to 0 / 0 below.
        if (denom < 1e-15f) return 0.0f;
        // Clamping keeps the cosine within the range acos accepts when rounding nudges it outside.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
/// Approximate: true when the squared distance is below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // All four differences are summed, so vectors equal in xyz but differing in w by 0.001 are
    // unequal.
    return (a - b).sqrMagnitude() < 1e-10f;
}
// Defined through operator== so both share one tolerance; change it there.
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

// Sets w to 0 as well, so this is not the homogeneous origin, which needs w 1.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{-Mathf::Infinity, -Mathf::Infinity,
                                                   -Mathf::Infinity, -Mathf::Infinity};

}  // namespace engine
