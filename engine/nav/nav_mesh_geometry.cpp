#include "engine/nav/nav_mesh_geometry.h"

#include <Recast.h>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Corner i of the unit box has x, y, z from bits 0, 1, 2; two triangles per face.
constexpr int kBoxTriangles[12][3] = {
    {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}, {0, 4, 5}, {0, 5, 1},
    {2, 3, 7}, {2, 7, 6}, {0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5},
};

Vector3 Corner(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& half, int i) {
    const Vector3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
    return localToWorld.MultiplyPoint3x4(center + Vector3::Scale(half, sign));
}

}  // namespace

void NavMeshGeometry::AddBox(const Matrix4x4& localToWorld, const Vector3& center,
                             const Vector3& size, bool walkable, float maxSlopeDegrees) {
    NavMeshTriangles& target = walkable ? ground_ : blockers_;
    const int first = target.vertexCount();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = Corner(localToWorld, center, size * 0.5f, i);
        target.vertices.insert(target.vertices.end(), {corners[i].x, corners[i].y, corners[i].z});
        min_ = Vector3::Min(min_, corners[i]);
        max_ = Vector3::Max(max_, corners[i]);
    }
    const float minUp = Mathf::Cos(maxSlopeDegrees * Mathf::Deg2Rad);
    for (const auto& tri : kBoxTriangles) {
        // Faces count as two-sided: a box's bottom lies under its own top, so the winding (which
        // a mirroring scale flips) does not matter.
        const Vector3 normal =
            Vector3::Cross(corners[tri[1]] - corners[tri[0]], corners[tri[2]] - corners[tri[0]])
                .normalized();
        const bool flat = Mathf::Abs(normal.y) >= minUp;
        target.indices.insert(target.indices.end(),
                              {first + tri[0], first + tri[1], first + tri[2]});
        target.areas.push_back(walkable && flat ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
}

}  // namespace engine
