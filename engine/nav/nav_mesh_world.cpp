/*
 * Keeps a Detour crowd and the tile cache in step with the scene's agents and obstacles. A frame
 * hook runs Step, which applies obstacle changes to the mesh, pushes agent settings and goals into
 * the crowd, advances it and copies the result back to the transforms. Load and Unload swap the
 * navmesh under the registered components, which stay registered. A crowdIndex_ of -1 means an
 * agent is outside the crowd, and a carvedRef_ of 0 means an obstacle has no cut.
 */
#include "engine/nav/nav_mesh_world.h"

#include <DetourCrowd.h>
#include <DetourTileCache.h>
#include <fmt/format.h>
#include <chrono>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/detour_vector.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"

namespace engine {
namespace {

// Sizes the crowd's proximity grid and its placement search box (2r, 1.5r, 2r around a point).
constexpr float kMaxAgentRadius = 1.5f;
// Lets an agent with a stoppingDistance of 0 arrive, as it would hardly land on the exact point.
constexpr float kArrivalTolerance = 0.05f;
// Compared with the squared speed, so 0.01 means that turning starts above 0.1 m/s.
constexpr float kMinTurnSpeed = 0.01f;
// High enough to work off the whole queue in one call, in contrast to the per-frame budget used in
// Step.
constexpr int kFlushRebuilds = 4096;

// Ranges scale with the agent: a radius of 0.5 m looks 6 m around for neighbours and 15 m ahead to
// shorten the path. Fields not set stay 0, which selects query filter 0, the one RequestMove
// searches with.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = agent.radius * 12.f;
    params.pathOptimizationRange = agent.radius * 30.f;
    params.separationWeight = 2.f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return params;
}

// True when no turn is left before the target, so steering straight at it follows the path.
bool PathEndInSight(const dtCrowdAgent& crowdAgent) {
    return crowdAgent.ncorners == 0 ||
           (crowdAgent.ncorners == 1 && (crowdAgent.cornerFlags[0] & DT_STRAIGHTPATH_END));
}

// Detour turns a box by the same yaw as a rotation about Y here: local +z toward +x.
float YawRadians(const Quaternion& rotation) {
    return rotation.eulerAngles().y * Mathf::Deg2Rad;
}

// Clears the actual, the avoidance-adjusted and the desired velocity. With the actual one left,
// the crowd would slow the agent down within its acceleration limit and it would slide on.
void Halt(dtCrowdAgent& crowdAgent) {
    for (float* v : {crowdAgent.vel, crowdAgent.nvel, crowdAgent.dvel}) v[0] = v[1] = v[2] = 0.f;
}

}  // namespace

void NavMeshWorld::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavMeshWorld::NavMeshWorld(Engine& engine)
    : hook_(engine.AddHook(FramePhase::Input, [this] { Step(Time::deltaTime()); })),
      engine_(engine) {}

NavMeshWorld::~NavMeshWorld() {
    // The hook captures this, so it must not outlive the object.
    engine_.RemoveHook(hook_);
}

void NavMeshWorld::Load(ObjectId owner, std::unique_ptr<NavMeshData> data) {
    // Indices belong to the crowd about to be dropped and would name other agents, or none, in the
    // next one. They are reset directly because the whole crowd goes.
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
    ForgetCarving();
    // The crowd points into the old navmesh, so it has to go before data_ is replaced.
    crowd_.reset();
    data_ = std::move(data);
    owner_ = owner;
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, &data_->navMesh())) {
        Debug::LogError("NavMeshWorld: the crowd failed to start; agents stay off the navmesh");
        crowd_.reset();
        return;
    }
    // Carving is finished before agents are placed; otherwise they could be put on ground that is
    // about to be cut away.
    SyncObstacles();
    data_->UpdateTiles(kFlushRebuilds);
    for (NavMeshAgent* agent : agents_) Place(*agent);
}

void NavMeshWorld::Unload(ObjectId owner) {
    if (!HasOwner(owner)) return;
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
    ForgetCarving();
    crowd_.reset();
    data_.reset();
    owner_ = {};
}

void NavMeshWorld::Step(float deltaTime) {
    // A crowd exists only while data_ is loaded, so this test covers both.
    if (!crowd_) return;
    SyncObstacles();
    data_->UpdateTiles(kTileRebuildsPerFrame);
    for (NavMeshAgent* agent : agents_) SyncAgent(*agent);
    // At a deltaTime of 0 the crowd stands still, while obstacles, settings and placement are
    // still brought up to date.
    if (deltaTime > 0.f) {
        const auto start = std::chrono::steady_clock::now();
        crowd_->update(deltaTime, nullptr);
        crowdSeconds_ +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    for (NavMeshAgent* agent : agents_)
        if (agent->crowdIndex_ >= 0) FollowCrowd(*agent, deltaTime);
}

// --- Agents ---------------------------------------------------------------------------------

void NavMeshWorld::Register(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    Place(agent);
}

void NavMeshWorld::Unregister(NavMeshAgent& agent) {
    LeaveCrowd(agent);
    std::erase(agents_, &agent);
}

// Can be called for an agent that is not in the crowd; the index ends at -1 either way.
void NavMeshWorld::LeaveCrowd(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

// Puts the agent into the crowd afresh at its transform's position, dropping its earlier slot. The
// crowd works with the point on the ground, so baseOffset is taken off going in and added coming
// back.
bool NavMeshWorld::Place(NavMeshAgent& agent) {
    LeaveCrowd(agent);
    Transform& transform = *agent.transform();
    // Recorded even if placing fails. SyncAgent compares against it, so a failed agent is tried
    // again when it moves and not on each frame.
    agent.placedPivot_ = transform.position();
    if (!crowd_) return false;
    const DetourVector at = ToDetour(agent.placedPivot_ - Vector3::up * agent.baseOffset);
    const dtCrowdAgentParams params = ParamsOf(agent);
    const int index = crowd_->addAgent(at.data(), &params);
    if (index < 0) {
        Debug::LogWarning(fmt::format(
            "NavMeshAgent '{}': the crowd is full ({} agents); it stays off the navmesh",
            agent.name(), kMaxAgents));
        return false;
    }
    // addAgent takes a slot even when no polygon lies in its search box and marks the agent
    // invalid, so the slot has to be given back.
    if (crowd_->getAgent(index)->state != DT_CROWDAGENT_STATE_WALKING) {
        crowd_->removeAgent(index);
        return false;
    }
    agent.crowdIndex_ = index;
    if (agent.updatePosition) {
        agent.placedPivot_ =
            FromDetour(crowd_->getAgent(index)->npos) + Vector3::up * agent.baseOffset;
        transform.SetPosition(agent.placedPivot_);
    }
    // A new crowd agent has no target, so an agent that was travelling gets its destination
    // requested again here.
    SyncTarget(agent);
    return true;
}

bool NavMeshWorld::RequestMove(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0) return false;
    const DetourVector target = ToDetour(agent.destination_);
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus status = data_->query().findNearestPoly(
        target.data(), crowd_->getQueryHalfExtents(), crowd_->getFilter(0), &ref, nearest);
    // The search succeeds with a ref of 0 when no polygon is in reach, so the status alone is not
    // enough.
    if (!dtStatusSucceed(status) || ref == 0 ||
        !crowd_->requestMoveTarget(agent.crowdIndex_, ref, nearest))
        return false;
    // The heading is the point on the mesh, which can differ from the destination asked for.
    agent.heading_ = FromDetour(nearest);
    agent.headingSet_ = true;
    return true;
}

void NavMeshWorld::StopMove(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->resetMoveTarget(agent.crowdIndex_);
}

// The pointer leads into the crowd's own storage, so it must not be kept across Load or Unload.
const dtCrowdAgent* NavMeshWorld::CrowdAgent(const NavMeshAgent& agent) const {
    return crowd_ && agent.crowdIndex_ >= 0 ? crowd_->getAgent(agent.crowdIndex_) : nullptr;
}

void NavMeshWorld::SyncAgent(NavMeshAgent& agent) {
    // With updatePosition off, the transform of an agent in the crowd may part from it freely.
    // Outside the crowd, a move is the cue to try placing it again.
    const bool watched = agent.crowdIndex_ < 0 || agent.updatePosition;
    if (watched && agent.transform()->position() != agent.placedPivot_) Place(agent);
    if (agent.crowdIndex_ < 0) return;
    const dtCrowdAgentParams params = ParamsOf(agent);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
    SyncTarget(agent);
}

// The agent must be in the crowd. Stopping clears the crowd's target but leaves the goal at
// Travel, so clearing isStopped requests the path again. A refused request turns the goal to
// Unreachable, which keeps it from being repeated each frame.
void NavMeshWorld::SyncTarget(NavMeshAgent& agent) {
    const bool wantsMove = agent.goal_ == NavMeshAgent::Goal::Travel && !agent.isStopped;
    const bool moving =
        crowd_->getAgent(agent.crowdIndex_)->targetState != DT_CROWDAGENT_TARGET_NONE;
    if (wantsMove && !moving && !RequestMove(agent))
        agent.goal_ = NavMeshAgent::Goal::Unreachable;
    else if (!wantsMove && moving)
        crowd_->resetMoveTarget(agent.crowdIndex_);
}

void NavMeshWorld::FollowCrowd(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex_);
    Transform& transform = *agent.transform();
    if (agent.updatePosition) {
        const Vector3 pivot = FromDetour(crowdAgent.npos) + Vector3::up * agent.baseOffset;
        if (pivot != agent.placedPivot_) {
            transform.SetPosition(pivot);
            // Kept equal to the position just written, or SyncAgent would take the crowd's own
            // move for a teleport and place the agent again.
            agent.placedPivot_ = pivot;
        }
    }
    const Vector3 flat(crowdAgent.vel[0], 0.f, crowdAgent.vel[2]);
    // The speed test also keeps a zero vector out of LookRotation.
    if (agent.updateRotation && deltaTime > 0.f && flat.sqrMagnitude() > kMinTurnSpeed) {
        transform.SetRotation(Quaternion::RotateTowards(
            transform.rotation(), Quaternion::LookRotation(flat), agent.angularSpeed * deltaTime));
    }
    CheckArrival(agent, deltaTime);
}

// Ends a journey. The agent either follows its path or, with autoBraking off, coasts: the last
// straight stretch is driven by a velocity request. While a path is still being worked out neither
// holds, and nothing is decided.
void NavMeshWorld::CheckArrival(NavMeshAgent& agent, float deltaTime) {
    dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(agent.crowdIndex_);
    const bool following = crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID;
    bool coasting = crowdAgent.targetState == DT_CROWDAGENT_TARGET_VELOCITY;
    if (agent.goal_ != NavMeshAgent::Goal::Travel || !(following || coasting)) return;
    float remaining = agent.DistanceAlongPath(crowdAgent);
    // Without braking the last straight stretch is driven by velocity: the crowd would slow down.
    if (following && !agent.autoBraking && PathEndInSight(crowdAgent) &&
        remaining <= 2.f * agent.radius) {
        // Saved because the following steps steer by velocity and read the end point from here.
        agent.pathEnd_ = FromDetour(crowdAgent.corridor.getTarget());
        coasting = true;
    }
    // A coasting agent arrives at full speed, so the reach must cover one step: 6 m/s over 0.05 s
    // is 0.3 m, and a 0.05 m tolerance could be jumped over.
    const float reach = coasting ? Mathf::Max(agent.stoppingDistance, agent.speed * deltaTime)
                                 : Mathf::Max(agent.stoppingDistance, kArrivalTolerance);
    if (remaining <= reach) {
        agent.goal_ = NavMeshAgent::Goal::Arrived;
        if (following) agent.pathEnd_ = FromDetour(crowdAgent.corridor.getTarget());
        crowd_->resetMoveTarget(agent.crowdIndex_);
        if (!agent.autoBraking) Halt(crowdAgent);
    } else if (coasting) {
        const Vector3 toEnd = agent.pathEnd_ - FromDetour(crowdAgent.npos);
        const DetourVector velocity =
            ToDetour(Vector3(toEnd.x, 0.f, toEnd.z).normalized() * agent.speed);
        // Requested anew each step, since avoiding others can push the agent off the straight
        // line.
        crowd_->requestMoveVelocity(agent.crowdIndex_, velocity.data());
    }
}

// --- Obstacles ------------------------------------------------------------------------------

void NavMeshWorld::Register(NavMeshObstacle& obstacle) {
    // Registering does not cut yet; the next SyncObstacles does. Clearing the refusal here is what
    // lets a re-enabled obstacle try again.
    obstacle.carveRefused_ = false;
    obstacles_.push_back(&obstacle);
}

void NavMeshWorld::Unregister(NavMeshObstacle& obstacle) {
    if (obstacle.carvedRef_ != 0 && data_) RemoveCarve(obstacle);
    std::erase(obstacles_, &obstacle);
}

// The refs belong to a cache that is being dropped, so they are cleared without asking it to
// remove anything.
void NavMeshWorld::ForgetCarving() {
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->carvedRef_ = 0;
}

void NavMeshWorld::SyncObstacles() {
    for (NavMeshObstacle* obstacle : obstacles_) SyncCarving(*obstacle);
}

void NavMeshWorld::SyncCarving(NavMeshObstacle& obstacle) {
    const Vector3 center = obstacle.transform()->TransformPoint(obstacle.center);
    if (obstacle.carvedRef_ != 0) {
        // Measured from the centre of the last cut, not the last frame, so slow drift adds up. At
        // a threshold of 0.1, three moves of 0.04 m cause a new cut.
        const bool moved =
            Vector3::Distance(center, obstacle.carvedCenter_) > obstacle.carvingMoveThreshold;
        if (obstacle.carving && !moved) return;
        RemoveCarve(obstacle);
    }
    if (obstacle.carving && !obstacle.carveRefused_) AddCarve(obstacle, center);
}

void NavMeshWorld::AddCarve(NavMeshObstacle& obstacle, const Vector3& center) {
    dtTileCache& cache = data_->tileCache();
    const Transform& transform = *obstacle.transform();
    const Vector3 scale = transform.lossyScale();
    const auto add = [&](dtObstacleRef* ref) {
        if (obstacle.shape == NavMeshObstacleShape::Box) {
            const DetourVector middle = ToDetour(center);
            const Vector3 half = Vector3::Scale(obstacle.size, scale) * 0.5f;
            // A mirroring scale makes components negative, and extents have to be positive.
            const DetourVector extents =
                ToDetour(Vector3(Mathf::Abs(half.x), Mathf::Abs(half.y), Mathf::Abs(half.z)));
            return cache.addBoxObstacle(middle.data(), extents.data(),
                                        YawRadians(transform.rotation()), ref);
        }
        const float radius = obstacle.radius * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.z));
        // A capsule is at least as tall as its two caps: radius 0.5 with height 0.8 is cut 1 m
        // tall. The cylinder is placed by its base, hence the half height taken off below.
        const float height = Mathf::Max(obstacle.height * Mathf::Abs(scale.y), 2.f * radius);
        const DetourVector base = ToDetour(center - Vector3::up * (height * 0.5f));
        return cache.addObstacle(base.data(), radius, height, ref);
    };
    dtObstacleRef ref = 0;
    dtStatus status = add(&ref);
    // This detail bit means the cache's request queue is full, not its obstacle pool. Flushing
    // empties the queue, so a second attempt can go through.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        data_->UpdateTiles(kFlushRebuilds);
        status = add(&ref);
    }
    if (dtStatusFailed(status)) {
        // Without this flag, SyncCarving would try again and log the error each frame.
        obstacle.carveRefused_ = true;
        Debug::LogError(fmt::format(
            "NavMeshObstacle '{}': the tile cache refused the obstacle (at most 256 carve at "
            "once); it will not carve until re-enabled",
            obstacle.name()));
        return;
    }
    obstacle.carvedRef_ = ref;
    obstacle.carvedCenter_ = center;
}

// Needs a loaded navmesh and a nonzero ref. The removal is queued, so the hole closes when the
// touched tiles are rebuilt; a full queue is flushed first, as in AddCarve.
void NavMeshWorld::RemoveCarve(NavMeshObstacle& obstacle) {
    dtTileCache& cache = data_->tileCache();
    if (dtStatusDetail(cache.removeObstacle(obstacle.carvedRef_), DT_BUFFER_TOO_SMALL)) {
        data_->UpdateTiles(kFlushRebuilds);
        cache.removeObstacle(obstacle.carvedRef_);
    }
    obstacle.carvedRef_ = 0;
}

}  // namespace engine
