// NavMeshObstacle: a shape that, with `carving` on, cuts a hole into the navmesh.
//
// Carving goes through the tile cache: switching it on (or enabling a carving obstacle) queues the
// shape, and the navigation step rebuilds the touched tiles on the next frame (see NavMeshWorld).
// Switching carving off, disabling or destroying the obstacle restores the mesh the same way. A
// carving obstacle whose centre moves further than `carvingMoveThreshold` is cut again at its new
// place; other changes (size, rotation) apply when carving is switched off and on.
// The box follows the Transform's position, lossy scale and rotation about Y only (the tile cache
// cuts boxes upright); the capsule is cut as an upright cylinder. Without carving the obstacle does
// nothing: agents do not steer around it.
// Limit: 256 carving obstacles per navmesh; more are refused with a logged error.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class NavMeshWorld;

enum class NavMeshObstacleShape { Capsule, Box };

class NavMeshObstacle final : public Behaviour {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule;
    /// In the object's local space, like `size`, `radius` and `height`.
    Vector3 center;
    Vector3 size{1.f, 1.f, 1.f};
    float radius = 0.5f;
    float height = 2.f;
    bool carving = false;
    float carvingMoveThreshold = 0.1f;

    /// True while the tile cache holds this obstacle's cut (queued or applied).
    bool isCarved() const { return carvedRef_ != 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;

    NavMeshWorld* world_ = nullptr;  // set in Awake; the world outlives every component
    std::uint32_t carvedRef_ = 0;    // dtObstacleRef; 0 for none
    Vector3 carvedCenter_;
    bool carveRefused_ = false;  // the tile cache is full; not retried until re-enabled
};

}  // namespace engine
