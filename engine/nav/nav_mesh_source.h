// NavMeshSource: a box of static level geometry that NavMeshSurface builds the navmesh from.
//
// `center` and `size` are in the object's local space: the box follows the Transform's position,
// rotation and lossy scale at build time (later moves need a rebuild; use a carving
// NavMeshObstacle for things that move). A walkable box offers its upward faces to walk on; a
// not-walkable one blocks the ground where it rises more than agentMaxClimb above it.
// Only enabled sources on objects active in the hierarchy are collected.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class NavMeshSource final : public Behaviour {
public:
    Vector3 center;
    Vector3 size{1.f, 1.f, 1.f};
    bool walkable = true;
};

}  // namespace engine
