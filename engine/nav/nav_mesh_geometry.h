// Triangles a navmesh is built from, in world space (engine/nav internal).
//
// Ground (walkable sources) and blockers (not-walkable sources) are kept apart because Recast
// merges overlapping spans by keeping the top one's area only when it wins outright: rasterizing
// blockers after the ground lets a blocker's null area cover the floor under it. A blocker thus
// blocks where it rises more than the agent's climb above the ground beneath it.
#pragma once

#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

struct NavMeshTriangles {
    std::vector<float> vertices;       // x, y, z per vertex
    std::vector<int> indices;          // three per triangle
    std::vector<unsigned char> areas;  // Recast area id per triangle

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(areas.size()); }
};

class NavMeshGeometry {
public:
    /// Adds a box of `size` around `center`, both in the local space of `localToWorld`.
    /// A walkable box's faces are walkable where their slope is at most `maxSlopeDegrees`.
    void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size,
                bool walkable, float maxSlopeDegrees);

    bool empty() const { return ground_.areas.empty() && blockers_.areas.empty(); }
    const NavMeshTriangles& ground() const { return ground_; }
    const NavMeshTriangles& blockers() const { return blockers_; }
    /// World bounds of every vertex; meaningful only when not empty.
    Vector3 min() const { return min_; }
    Vector3 max() const { return max_; }

private:
    NavMeshTriangles ground_;
    NavMeshTriangles blockers_;
    Vector3 min_ = Vector3::positiveInfinity;
    Vector3 max_ = Vector3::negativeInfinity;
};

}  // namespace engine
