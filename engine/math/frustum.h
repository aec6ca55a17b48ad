// Frustum: the six planes of a view-projection matrix (OpenGL clip space, -w..w on every axis),
// for skipping what a camera cannot see. A box is tested conservatively: it is outside only when
// it lies wholly behind one plane.
#pragma once

#include <array>
#include <cmath>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class Frustum {
public:
    /// Planes as (a, b, c, d): a x + b y + c z + d >= 0 inside.
    explicit Frustum(const Matrix4x4& viewProjection) {
        const Vector4 x = viewProjection.GetRow(0);
        const Vector4 y = viewProjection.GetRow(1);
        const Vector4 z = viewProjection.GetRow(2);
        const Vector4 w = viewProjection.GetRow(3);
        planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    }

    /// Whether any of the box `local` (in the space `toWorld` maps from) may be inside.
    bool Overlaps(const Matrix4x4& toWorld, const Bounds& local) const {
        const Vector3 center = toWorld.MultiplyPoint3x4(local.center);
        // The world box around the turned and scaled local one.
        Vector3 extents;
        for (int row = 0; row < 3; ++row)
            extents[row] = std::abs(toWorld(row, 0)) * local.extents.x +
                           std::abs(toWorld(row, 1)) * local.extents.y +
                           std::abs(toWorld(row, 2)) * local.extents.z;
        for (const Vector4& p : planes_) {
            const float reach =
                std::abs(p.x) * extents.x + std::abs(p.y) * extents.y + std::abs(p.z) * extents.z;
            if (p.x * center.x + p.y * center.y + p.z * center.z + p.w < -reach) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> planes_;
};

}  // namespace engine
