// NavMeshHit: what a NavMesh query found.
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct NavMeshHit {
    /// The point found on the navmesh; infinity when nothing was found.
    Vector3 position = Vector3::positiveInfinity;
    /// Raycast: the normal of the edge hit (horizontal). Zero otherwise.
    Vector3 normal;
    /// From the query's source to `position`, in metres; infinity when nothing was found.
    float distance = Mathf::Infinity;
    /// Area mask of the polygon at `position` (bit 0: Walkable); 0 when nothing was found.
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
