/*
 * Exposes one agent's travel state by combining its own goal with the crowd agent that
 * NavMeshWorld keeps for it. The goal says what was asked for and survives being off the mesh,
 * while position, velocity and path progress are read live from the crowd. Awake must run before
 * enabling, because registration goes through the world pointer it sets.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <DetourCrowd.h>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/nav/detour_vector.h"
#include "engine/nav/nav_mesh_world.h"

namespace engine {

void NavMeshAgent::Awake() {
    world_ = &Engine::Instance().Service<NavMeshWorld>();
}
void NavMeshAgent::OnEnable() {
    world_->Register(*this);
}
void NavMeshAgent::OnDisable() {
    world_->Unregister(*this);
}

// The destination and goal are stored before the mesh check, so an agent that is off the mesh
// still remembers where to go.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    // The old heading belongs to the previous target; until a new one is set, destination()
    // reports the raw target.
    headingSet_ = false;
    goal_ = Goal::Travel;
    if (!isOnNavMesh()) return false;
    if (world_->RequestMove(*this)) return true;
    goal_ = Goal::Unreachable;
    world_->StopMove(*this);
    return false;
}

Vector3 NavMeshAgent::destination() const {
    if (!isOnNavMesh()) return destination_;
    switch (goal_) {
        case Goal::Travel:
            return headingSet_ ? heading_ : destination_;
        case Goal::Arrived:
            return heading_;
        case Goal::None:
        case Goal::Unreachable:
            break;
    }
    return nextPosition();
}

// Clearing the goal works even before Awake, when there is no world to notify.
void NavMeshAgent::ResetPath() {
    goal_ = Goal::None;
    if (world_) world_->StopMove(*this);
}

// The Transform moves even if the agent is disabled and the result is false. It is set first
// because Place receives only the agent, not the position.
bool NavMeshAgent::Warp(const Vector3& position) {
    transform()->SetPosition(position + Vector3::up * baseOffset);
    return isActiveAndEnabled() && world_->Place(*this);
}

float NavMeshAgent::remainingDistance() const {
    if (goal_ == Goal::None) return 0.f;
    if (goal_ == Goal::Arrived) return Vector3::Distance(nextPosition(), pathEnd_);
    const dtCrowdAgent* crowdAgent = world_ ? world_->CrowdAgent(*this) : nullptr;
    // A velocity target counts as being on a path too, and DistanceAlongPath measures it
    // differently.
    const bool onPath = crowdAgent && (crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID ||
                                       crowdAgent->targetState == DT_CROWDAGENT_TARGET_VELOCITY);
    return onPath ? DistanceAlongPath(*crowdAgent) : Mathf::Infinity;
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* crowdAgent = world_ ? world_->CrowdAgent(*this) : nullptr;
    return goal_ == Goal::Travel && crowdAgent &&
           (crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID ||
            crowdAgent->targetState == DT_CROWDAGENT_TARGET_VELOCITY);
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* crowdAgent = world_ ? world_->CrowdAgent(*this) : nullptr;
    // Relies on Detour's enum order, where requesting, waiting for queue and waiting for path are
    // consecutive.
    return crowdAgent && crowdAgent->targetState >= DT_CROWDAGENT_TARGET_REQUESTING &&
           crowdAgent->targetState <= DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* crowdAgent = world_ ? world_->CrowdAgent(*this) : nullptr;
    return crowdAgent ? FromDetour(crowdAgent->vel) : Vector3::zero;
}

Vector3 NavMeshAgent::nextPosition() const {
    const dtCrowdAgent* crowdAgent = world_ ? world_->CrowdAgent(*this) : nullptr;
    // Undoes the offset Warp adds: a pivot at y = 1.5 with baseOffset 0.5 gives y = 1.
    return crowdAgent ? FromDetour(crowdAgent->npos)
                      : transform()->position() - Vector3::up * baseOffset;
}

float NavMeshAgent::DistanceAlongPath(const dtCrowdAgent& crowdAgent) const {
    Vector3 from = FromDetour(crowdAgent.npos);
    // Under velocity control the crowd isn't steering by corners, so the straight distance to the
    // stored path end is used.
    if (crowdAgent.targetState == DT_CROWDAGENT_TARGET_VELOCITY)
        return Vector3::Distance(from, pathEnd_);
    float length = 0.f;
    for (int i = 0; i < crowdAgent.ncorners; ++i) {
        const Vector3 corner = FromDetour(&crowdAgent.cornerVerts[i * 3]);
        length += Vector3::Distance(from, corner);
        from = corner;
    }
    const bool complete = crowdAgent.ncorners > 0 &&
                          (crowdAgent.cornerFlags[crowdAgent.ncorners - 1] & DT_STRAIGHTPATH_END);
    // The crowd holds only the next few corners. With the agent at 0, corners at 3 and 5 and a
    // target at 9 on one line, the sum is 3 + 2 + 4 = 9; past the last known corner it is a
    // straight-line estimate.
    if (!complete) length += Vector3::Distance(from, FromDetour(crowdAgent.corridor.getTarget()));
    return length;
}

}  // namespace engine
