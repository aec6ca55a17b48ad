// Unit quaternion rotations. Left-handed, Y up, +Z forward, degrees.
//
// Euler angles apply Z first, then X, then Y: Euler(x, y, z) == Euler(0, y, 0) * Euler(x, 0, 0) *
// Euler(0, 0, z). Positive angles turn clockwise when looking along the axis, so
// Euler(0, 90, 0) * Vector3::forward == Vector3::right.
#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;  ///< default-constructed quaternions are the identity

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr void Set(float nx, float ny, float nz, float nw) {
        x = nx;
        y = ny;
        z = nz;
        w = nw;
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Quaternion normalized() const {
        const float mag = std::sqrt(Dot(*this, *this));
        if (mag < Mathf::Epsilon) return identity;
        return {x / mag, y / mag, z / mag, w / mag};
    }
    void Normalize() { *this = normalized(); }

    /// Conjugate divided by the squared norm (the conjugate for unit quaternions).
    static constexpr Quaternion Inverse(const Quaternion& q) {
        const float sq = Dot(q, q);
        if (sq < Mathf::Epsilon) return identity;
        const float inv = 1.0f / sq;
        return {-q.x * inv, -q.y * inv, -q.z * inv, q.w * inv};
    }

    /// Rotation by `angle` degrees about `axis` (need not be unit; zero axis gives identity).
    static Quaternion AngleAxis(float angle, const Vector3& axis) {
        const float mag = axis.magnitude();
        if (mag < Vector3::kEpsilon) return identity;
        const float half = angle * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(half) / mag;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }
    /// Angle in degrees and unit axis of this rotation (axis is right for the identity).
    void ToAngleAxis(float& angle, Vector3& axis) const {
        const Quaternion q = w < 0.0f ? Quaternion(-x, -y, -z, -w).normalized() : normalized();
        angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
        const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
        axis = s > 0.0001f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right;
    }

    /// Degrees; Z applied first, then X, then Y (q = qy * qx * qz).
    static Quaternion Euler(float ex, float ey, float ez) {
        const float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f,
                    hz = ez * Mathf::Deg2Rad * 0.5f;
        const float sx = std::sin(hx), cx = std::cos(hx);
        const float sy = std::sin(hy), cy = std::cos(hy);
        const float sz = std::sin(hz), cz = std::cos(hz);
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }

    /// Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation.
    /// x is kept within [0, 90] or [270, 360); at +-90 (gimbal lock) z is 0.
    Vector3 eulerAngles() const;

    /// Rotation whose +Z looks along `forward` and whose +Y is as close to `upwards` as possible.
    /// Zero forward gives identity; upwards parallel to forward falls back to FromToRotation.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    /// Shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b) {
        const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
        return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
    }

    /// Normalised linear interpolation along the shorter arc; t is clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
        const float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
        const float u = 1.0f - t;
        return Quaternion(a.x * u + b.x * s * t, a.y * u + b.y * s * t, a.z * u + b.z * s * t,
                          a.w * u + b.w * s * t)
            .normalized();
    }
    /// Spherical interpolation along the shorter arc; t is clamped.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
        float dot = Dot(a, b);
        Quaternion c = b;
        if (dot < 0.0f) {
            dot = -dot;
            c = {-b.x, -b.y, -b.z, -b.w};
        }
        if (dot > 0.9995f) return LerpUnclamped(a, c, t);
        const float theta = std::acos(Mathf::Min(dot, 1.0f));
        const float sinTheta = std::sin(theta);
        const float wa = std::sin((1.0f - t) * theta) / sinTheta;
        const float wb = std::sin(t * theta) / sinTheta;
        return Quaternion(a.x * wa + c.x * wb, a.y * wa + c.y * wb, a.z * wa + c.z * wb,
                          a.w * wa + c.w * wb)
            .normalized();
    }
    /// Rotates `from` towards `to` by at most maxDegreesDelta degrees.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta) {
        const float angle = Angle(from, to);
        if (angle == 0.0f) return to;
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
    }
};

/// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// Rotates the vector (q must be unit).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& p) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

/// True when both represent the same rotation (|dot| > 1 - 1e-6; q and -q are equal).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

namespace detail {
/// Wraps degrees into [0, 360).
inline float WrapDegrees360(float deg) {
    float r = deg - std::floor(deg / 360.0f) * 360.0f;
    if (r >= 360.0f || r < 0.0f) r = 0.0f;
    return r + 0.0f;  // turns -0 into +0
}

/// Quaternion from an orthonormal basis given as matrix columns (right, up, forward).
inline Quaternion QuaternionFromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}
}  // namespace detail

inline Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Rotation matrix R = Ry * Rx * Rz; only the needed elements.
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float cosX = std::sqrt(r10 * r10 + r11 * r11);
    float ex = std::atan2(-r12, cosX);
    float ey, ez;
    if (cosX > 0.0005f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {  // gimbal lock: put everything into y
        const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-r20, r00);
        ez = 0.0f;
    }
    return {detail::WrapDegrees360(ex * Mathf::Rad2Deg),
            detail::WrapDegrees360(ey * Mathf::Rad2Deg),
            detail::WrapDegrees360(ez * Mathf::Rad2Deg)};
}

inline Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float dot = Vector3::Dot(a, b);
    if (dot >= 1.0f - kEpsilon) return identity;
    if (dot <= -1.0f + kEpsilon) {
        // Opposite: half turn about an axis perpendicular to `from`, preferring up (a yaw).
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::up, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::ProjectOnPlane(Vector3::right, a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + dot).normalized();
}

inline Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    Vector3 r = Vector3::Cross(upwards, f);
    const float rMag = r.magnitude();
    if (rMag < 1e-6f) return FromToRotation(Vector3::forward, f);
    r /= rMag;
    const Vector3 u = Vector3::Cross(f, r);
    return detail::QuaternionFromBasis(r, u, f);
}

}  // namespace engine
