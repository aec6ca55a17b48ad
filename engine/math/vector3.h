// 3D vector. Left-handed, Y up, +Z forward.
#pragma once

#include <cassert>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/smooth_damp.h"
#include "engine/math/vector2.h"

namespace engine {

// Provides the three-float vector used for positions and directions, with products, projections,
// angles and two kinds of interpolation. Projection is the base for several others: ProjectOnPlane
// subtracts Project, and OrthoNormalize and SlerpUnclamped use ProjectOnPlane to find
// perpendicular directions. Slerp clamps t and passes on to SlerpUnclamped, while SmoothDamp
// passes on to the shared template. The header also completes Vector2 by defining its constructor
// from Vector3, so code that uses that conversion needs this header.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Shortest length treated as having a direction; normalized() and SlerpUnclamped both rely on
    // it.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    /// (v.x, v.y, 0).
    explicit constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    // Gives write access by axis number, so loops can treat x, y and z as 0, 1 and 2. Other
    // indices break the precondition.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the magnitude is below 1e-5.
    Vector3 normalized() const {
        const float mag = magnitude();
        // Testing the length before dividing keeps a zero vector from turning into NaN components.
        return mag > kEpsilon ? Vector3(x / mag, y / mag, z / mag) : Vector3();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Set(float nx, float ny, float nz) {
        x = nx;
        y = ny;
        z = nz;
    }
    /// Component-wise multiplication in place.
    constexpr void Scale(const Vector3& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    constexpr Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    /// Cross(up, forward) == right (left-handed).
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping the arguments flips the sign, and parallel inputs give zero. The result is unit
        // length only when the inputs are unit length and perpendicular.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Projection of v onto the line along onNormal (need not be unit); zero for a zero normal.
    static constexpr Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        const float sq = Dot(onNormal, onNormal);
        // A zero normal has no line to project on, and dividing by its squared length would fail.
        if (sq < Mathf::Epsilon) return {};
        // Dividing by the squared length makes up for a normal that is not unit: (3, 4, 0) onto
        // (2, 0, 0) gives s = 6 / 4 = 1.5, so the result is (3, 0, 0).
        const float s = Dot(v, onNormal) / sq;
        return {onNormal.x * s, onNormal.y * s, onNormal.z * s};
    }
    // Removes the part of v along the normal, so (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0).
    // With a zero normal, Project returns zero and v comes back unchanged.
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        const Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    /// Mirrors inDirection about the plane with (unit) normal inNormal.
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
        const float f = -2.0f * Dot(inNormal, inDirection);
        return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y,
                f * inNormal.z + inDirection.z};
    }

    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta) {
        const Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
        const float sqDist = d.sqrMagnitude();
        // Returns the target itself when it is within reach, so repeated calls end on it exactly
        // rather than near it. Negative steps skip this branch unless the points already coincide.
        if (sqDist == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        const float s = maxDistanceDelta / std::sqrt(sqDist);
        return {current.x + d.x * s, current.y + d.y * s, current.z + d.z * s};
    }
    // Keeps the direction and shortens only the length; SmoothDampVector uses it to limit how far
    // the target may lead.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) {
            const float s = maxLength / std::sqrt(sq);
            return {v.x * s, v.y * s, v.z * s};
        }
        return v;
    }
    /// Unsigned angle in degrees, in [0, 180]. 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < kEpsilonNormalSqrt) return 0.0f;
        // The clamp absorbs rounding error for nearly parallel vectors, which acos would otherwise
        // turn into NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// Angle in degrees from `from` to `to`, signed by the side of `axis` (clockwise looking
    /// along the axis is positive, like rotations): SignedAngle(forward, right, up) == 90.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        // Only the sign of the dot product is used, so axis need not be unit length. For forward
        // and right the cross product is up, its dot with up is 1, and the angle stays +90.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    /// Spherical interpolation: direction rotates, magnitude is lerped. t is clamped.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Values of t outside [0, 1] keep turning past the end directions and extend the length change
    // too.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Orthonormalises: normal is normalised, tangent made orthogonal to it and normalised.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent) {
        // Normal is finished first because the tangent is projected against its new value. If the
        // projection leaves 1e-5 or less of the tangent, the tangent becomes zero, so callers must
        // not pass parallel vectors if they need a full basis.
        normal.Normalize();
        tangent = ProjectOnPlane(tangent, normal).normalized();
    }
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
/// Approximate: true when the squared distance is below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // Use this for closeness, not as a key test: equality with a shared neighbour does not make
    // two vectors equal.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{-Mathf::Infinity, -Mathf::Infinity,
                                                   -Mathf::Infinity};

// Defined here because it reads members of Vector3, which is incomplete in vector2.h.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// Blends length and direction separately. From (2, 0, 0) to (0, 4, 0) with t 0.5, the length is 3
// and the direction turns 45 degrees, giving about (2.12, 2.12, 0).
inline Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float magA = a.magnitude(), magB = b.magnitude();
    // A vector this short has no usable direction, so plain interpolation takes over before the
    // divisions below.
    if (magA < kEpsilon || magB < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 da = a / magA, db = b / magB;
    const float mag = magA + (magB - magA) * t;
    const float dot = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
    // Within about 1.8 degrees the perpendicular part is too small to normalise accurately.
    // Interpolating the unit directions and restoring the length is close enough to the arc there.
    if (dot > 0.9995f) return LerpUnclamped(da, db, t).normalized() * mag;
    Vector3 ortho;
    if (dot < -0.9995f) {  // opposite: any perpendicular axis, preferring one that keeps up
        // A direction almost along up would leave next to nothing after projecting up, so right is
        // used then. Turning from forward to back picks up, so the halfway direction is up.
        ortho = ProjectOnPlane(Mathf::Abs(da.y) < 0.99f ? up : right, da).normalized();
    } else {
        // Subtracting the part of db along da leaves the perpendicular direction on b's side,
        // which fixes the plane of the turn.
        ortho = (db - da * dot).normalized();
    }
    // Scaling the whole angle by t makes equal steps of t turn through equal angles.
    const float theta = std::acos(dot) * t;
    return (da * std::cos(theta) + ortho * std::sin(theta)) * mag;
}

// The velocity carries over between calls through the reference; resetting it to zero restarts the
// motion from rest.
inline Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
