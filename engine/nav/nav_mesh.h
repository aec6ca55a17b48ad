// NavMesh: queries on the loaded navmesh. All fail (return false, empty results) while none is
// loaded. Main thread only. Area masks select polygons by area bit: every built polygon is area 0
// ("Walkable", bit 0); pass `AllAreas` to ignore areas.
//
// Source and target points are looked up within `kSearchExtents` (half sizes, metres) of the
// navmesh; paths have at most 256 polygons and 256 corners (longer ones come back partial).
#pragma once

#include "engine/math/vector3.h"
#include "engine/nav/nav_mesh_hit.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr Vector3 kSearchExtents{2.f, 4.f, 2.f};

    /// The navmesh point nearest `sourcePosition` within `maxDistance` metres.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    /// Fills `path` with the corners from `source` to `target`; true when a path (complete or
    /// partial) was found.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                              NavMeshPath& path);
    /// Walks the navmesh surface from `source` toward `target`; true when an edge stops it before
    /// the target (`hit` says where), false when the line is clear (`hit.position` is the target).
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                        int areaMask);
};

}  // namespace engine
