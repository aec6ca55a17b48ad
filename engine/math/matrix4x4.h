// 4x4 float matrix, column-major: m[col * 4 + row] (the layout OpenGL / GLSL uniforms expect).
// Vectors are columns: transformed = M * v.
#pragma once

#include <cassert>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// Builds, combines, applies and inverts 4x4 transforms. TRS is the shared builder behind
// Translate, Rotate, Scale and LookAt, while Perspective and Ortho fill a projection directly; the
// results are chained with operator* and then applied to points, directions or Vector4 values.
// Determinant and inverse both go through detail::Cofactors4x4, so they are defined after it at
// the end. Nothing here changes its operands except the setters and the non-const element
// accessors.
struct Matrix4x4 {
    // TRS, Perspective and Ortho write only their non-zero elements and rely on this zero fill for
    // the rest.
    float m[16]{};  ///< default-constructed matrices are all zero; use Matrix4x4::identity

    constexpr Matrix4x4() = default;
    /// From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
            c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    // Only declared here, because the struct is still incomplete inside its own body; the values
    // follow after it.
    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    /// Element at (row, col).
    constexpr float operator()(int row, int col) const {
        // A wrong row can still give an index inside the array: row 4, column 0 would be m[4], the
        // top of column 1. Row and column are therefore checked separately, and only in builds
        // that keep assert.
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return m[col * 4 + row];
    }
    constexpr float& operator()(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return m[col * 4 + row];
    }
    /// Raw element by index (col * 4 + row).
    constexpr float operator[](int i) const { return m[i]; }
    // Unlike operator()(row, col) this has no range check; i must be 0..15. Index 13 is row 1 of
    // column 3, the y translation.
    constexpr float& operator[](int i) { return m[i]; }
    // Points into this object, so it is valid only as long as the matrix lives.
    constexpr const float* data() const { return m; }

    constexpr Vector4 GetColumn(int c) const {
        return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]};
    }
    constexpr void SetColumn(int c, const Vector4& v) {
        m[c * 4] = v.x;
        m[c * 4 + 1] = v.y;
        m[c * 4 + 2] = v.z;
        m[c * 4 + 3] = v.w;
    }
    // A row is spread out with a stride of 4: GetRow(3) reads m[3], m[7], m[11] and m[15]. Frustum
    // adds and subtracts these rows to get its planes.
    constexpr Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void SetRow(int r, const Vector4& v) {
        m[r] = v.x;
        m[4 + r] = v.y;
        m[8 + r] = v.z;
        m[12 + r] = v.w;
    }
    /// Translation part (column 3).
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    /// Full transform of a point, with perspective divide by w.
    constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
        // The bottom row gives w, which must not be zero. It is 1 for a TRS matrix, so the divide
        // changes nothing there; for a Perspective matrix it is -p.z, so a point at z = -5 is
        // divided by 5.
        const float w = 1.0f / (m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]);
        return {x * w, y * w, z * w};
    }
    /// Affine transform of a point (ignores the bottom row; faster).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        // Equals MultiplyPoint only when the bottom row is (0, 0, 0, 1), as TRS leaves it; a
        // perspective matrix needs the divide.
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Transforms a direction (no translation).
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        // Scale still applies, so a unit direction may not come back unit. Surface normals under
        // non-uniform scale need the inverse transpose instead.
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
        return r;
    }
    constexpr float determinant() const;
    /// The inverse; the zero matrix when singular.
    constexpr Matrix4x4 inverse() const;

    /// Translation * Rotation * Scale.
    static constexpr Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
        // Expands the quaternion into a rotation matrix, which holds only for a unit q. For 90
        // degrees about Y, q is about (0, 0.707, 0, 0.707), so yy = wy = 1: m[0] and m[10] become
        // 0 and m[8] becomes s.z, turning +Z into +X.
        const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        Matrix4x4 r;
        // Each column is multiplied by one scale component, which makes scale act before rotation.
        // A zero component empties its column, and inverse() then returns the zero matrix.
        r.m[0] = (1.0f - (yy + zz)) * s.x;
        r.m[1] = (xy + wz) * s.x;
        r.m[2] = (xz - wy) * s.x;
        r.m[4] = (xy - wz) * s.y;
        r.m[5] = (1.0f - (xx + zz)) * s.y;
        r.m[6] = (yz + wx) * s.y;
        r.m[8] = (xz + wy) * s.z;
        r.m[9] = (yz - wx) * s.z;
        r.m[10] = (1.0f - (xx + yy)) * s.z;
        r.m[12] = pos.x;
        r.m[13] = pos.y;
        r.m[14] = pos.z;
        r.m[15] = 1.0f;
        return r;
    }
    static constexpr Matrix4x4 Translate(const Vector3& v) {
        return TRS(v, Quaternion::identity, Vector3::one);
    }
    static constexpr Matrix4x4 Rotate(const Quaternion& q) {
        return TRS(Vector3::zero, q, Vector3::one);
    }
    static constexpr Matrix4x4 Scale(const Vector3& s) {
        return TRS(Vector3::zero, Quaternion::identity, s);
    }

    /// OpenGL-style perspective projection (like gluPerspective and the common engine): view
    /// space looks down -Z, z = -near maps to NDC -1 and z = -far to +1. The camera's view matrix
    /// flips +Z forward into -Z. fovY in degrees.
    static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar) {
        // Cotangent of half the field of view: 90 degrees gives 1, and a narrower angle gives a
        // larger factor.
        const float f = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
        // The two depths must differ. With near 1 and far 3 this is -0.5, so m[10] = -2 and m[14]
        // = -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
        const float invDepth = 1.0f / (zNear - zFar);
        Matrix4x4 r;
        r.m[0] = f / aspect;
        r.m[5] = f;
        r.m[10] = (zFar + zNear) * invDepth;
        // Makes clip w equal to -z, the distance in front of the camera; m[15] must stay 0 for
        // that.
        r.m[11] = -1.0f;
        r.m[14] = 2.0f * zFar * zNear * invDepth;
        return r;
    }
    /// OpenGL-style orthographic projection (like glOrtho): z = -near maps to -1, z = -far to +1.
    static constexpr Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                                     float zFar) {
        Matrix4x4 r;
        // Opposite bounds must differ. With left 0 and right 800, m[0] = 0.0025 and m[12] = -1, so
        // x = 800 maps to 2 - 1 = 1.
        r.m[0] = 2.0f / (right - left);
        r.m[5] = 2.0f / (top - bottom);
        r.m[10] = -2.0f / (zFar - zNear);
        r.m[12] = -(right + left) / (right - left);
        r.m[13] = -(top + bottom) / (top - bottom);
        r.m[14] = -(zFar + zNear) / (zFar - zNear);
        r.m[15] = 1.0f;
        return r;
    }
    /// Object-to-world matrix at `from` whose +Z looks at `to` (not a view matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
        // When `to` equals `from` the direction is zero, LookRotation gives the identity and only
        // the translation remains.
        return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
    }
};

// Column c of the product is `a` applied to column c of `b`, so b acts first: (a * b) * v is a *
// (b * v). Writing to a separate r keeps m = m * n correct.
constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            r.m[c * 4 + row] = a.m[row] * b.m[c * 4] + a.m[4 + row] * b.m[c * 4 + 1] +
                               a.m[8 + row] * b.m[c * 4 + 2] + a.m[12 + row] * b.m[c * 4 + 3];
    return r;
}
// Keeps w and does not divide, so a projection yields clip coordinates. Use w = 1 for points and w
// = 0 for directions.
constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}
/// Exact element-wise equality.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    // Float comparison rules apply: 0 equals -0, and a matrix holding a NaN is not equal even to
    // itself.
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0),
                                               Vector4(0, 0, 1, 0), Vector4(0, 0, 0, 1)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

namespace detail {
// Cofactors of a 4x4 matrix (the layout does not matter: inverse(transpose) = transpose(inverse)).
constexpr void Cofactors4x4(const float* m, float* inv) {
    // The cofactor of m[i * 4 + j] is stored at inv[j * 4 + i], already transposed, so dividing by
    // the determinant is all that is left for the inverse. `inv` must not overlap `m`, since every
    // element of m is read again after the first writes.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
             m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
             m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
             m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
              m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
             m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
             m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
             m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
              m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
             m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
              m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
              m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
             m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
}
}  // namespace detail

constexpr float Matrix4x4::determinant() const {
    float inv[16]{};
    detail::Cofactors4x4(m, inv);
    // Expands along m[0..3], whose cofactors sit at inv[0], inv[4], inv[8] and inv[12]. Scale(2,
    // 3, 4) gives 2 * 12 = 24; a negative result means the transform mirrors.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

constexpr Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    detail::Cofactors4x4(m, r.m);
    const float det = m[0] * r.m[0] + m[1] * r.m[4] + m[2] * r.m[8] + m[3] * r.m[12];
    // The test is exact on purpose of scale: a uniform scale of 0.001 has a determinant near 1e-9
    // yet inverts well, and a tolerance would reject it. Nearly singular matrices therefore pass
    // and give very large elements.
    if (det == 0.0f) return Matrix4x4();
    const float invDet = 1.0f / det;
    // For Scale(2, 3, 4) the first cofactor 12 becomes 12 / 24 = 0.5, undoing the x scale of 2.
    for (float& v : r.m) v *= invDet;
    return r;
}

}  // namespace engine
