// NavMeshAgent: moves its Transform over the navmesh through the navigation crowd.
//
// Lengths are metres, speeds metres a second, angularSpeed degrees a second. The settings are read
// once a frame by the navigation step, so changes take effect on the next frame. The crowd owns a
// placed agent's position (see NavMeshWorld): each frame the Transform is set to the crowd's
// position plus `baseOffset` up; moving the Transform yourself (or `Warp`) re-places the agent
// there. The agent turns its Transform toward its horizontal velocity at `angularSpeed`.
//
// Lifecycle: an enabled agent is placed at once when a navmesh is loaded, otherwise when one is
// built. A disabled agent (or one off the navmesh) keeps its destination and resumes travelling to
// it when enabled (or placed) again; every call on it is safe. `SetDestination` returns false for
// such an agent and remembers the destination.
//
// Arrival: the move ends once the path's remaining length is within `stoppingDistance` (at least
// 5 cm). With `autoBraking` the crowd slows the agent over the last two radii of the path and it
// then decelerates at `acceleration`; without, it keeps full speed to the end and stops dead.
// Paths are computed by the crowd on the next frames: `pathPending` until then.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

struct dtCrowdAgent;

namespace engine {

class NavMeshWorld;

class NavMeshAgent final : public Behaviour {
public:
    float speed = 3.5f;
    float acceleration = 8.f;
    float angularSpeed = 120.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    /// Height of the Transform's pivot above the navmesh.
    float baseOffset = 0.f;
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;
    /// Halts the agent (it decelerates) without dropping its destination.
    bool isStopped = false;

    /// Travel to the navmesh point nearest `target`: true when the agent is on the navmesh and
    /// `target` near it. A refused target drops the path, so the agent halts.
    bool SetDestination(const Vector3& target);
    /// Where the agent heads: the navmesh point nearest the target once the move is requested;
    /// the agent's own navmesh position when it heads nowhere (no target, or one refused); the
    /// last target set while the agent is off the navmesh (disabled), which it resumes.
    Vector3 destination() const;
    /// Drops the destination; the agent decelerates to a halt.
    void ResetPath();
    /// Moves the Transform to `position` (plus baseOffset) and re-places the agent there; false
    /// when it is disabled or no navmesh is within reach (the agent is then off the mesh).
    bool Warp(const Vector3& position);

    /// Length of the path left: 0 without a destination, infinity while unknown (path pending,
    /// off the mesh, unreachable); after arrival the straight distance to the path's end.
    float remainingDistance() const;
    /// Following a path toward the destination (false once arrived).
    bool hasPath() const;
    bool pathPending() const;
    Vector3 velocity() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    /// The agent's position on the navmesh (the Transform's, less baseOffset, when off it).
    Vector3 nextPosition() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    enum class Goal : unsigned char { None, Travel, Arrived, Unreachable };

    /// Remaining length through the crowd's corners, then straight on to the corridor's end.
    float DistanceAlongPath(const dtCrowdAgent& crowdAgent) const;

    NavMeshWorld* world_ = nullptr;  // set in Awake; the world outlives every component
    int crowdIndex_ = -1;
    Goal goal_ = Goal::None;
    Vector3 destination_;
    Vector3 heading_;          // the navmesh point the crowd was asked to reach
    bool headingSet_ = false;  // heading_ belongs to destination_
    Vector3 placedPivot_ = Vector3::positiveInfinity;  // where the crowd last left the Transform
    Vector3 pathEnd_;  // the path's end once in sight without braking, or where it arrived
};

}  // namespace engine
