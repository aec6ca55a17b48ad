// NavMeshWorld: the engine's navigation state (engine/nav internal; game code uses the components
// and NavMesh). One per engine, made on first use by `Engine::Service<NavMeshWorld>()`.
//
// It holds the one loaded navmesh (the last NavMeshSurface built wins), the dtCrowd that moves
// agents over it, and the enabled agents and obstacles, which register themselves in OnEnable and
// leave in OnDisable (so the raw pointers kept here never outlive their components).
//
// Who moves an agent: the crowd. Each frame the crowd's position is written to the Transform; a
// Transform found elsewhere than where the crowd left it (Warp, a teleport, a parent moved) takes
// the agent out of the crowd and re-adds it there. Agents with `updatePosition` off are only
// simulated: their Transform is neither written nor watched.
//
// Step (an Input-phase hook: after the fixed steps, before Update, so Update and the camera rig
// read this frame's agent poses; destinations set in Update are taken up on the next frame):
//   1. obstacles whose carving changed are queued on the tile cache, then up to
//      `kTileRebuildsPerFrame` touched tiles are rebuilt (a change touching more finishes on
//      later frames; carving shows in queries from the frame after it was switched on);
//   2. agents are re-placed where moved, given their current parameters and move targets;
//   3. `dtCrowd::update(Time::deltaTime())`, skipped at time scale 0 (agents stand still);
//   4. crowd poses are written back, arrivals within `stoppingDistance` end the move.
// Per-frame work walks only the registered lists and allocates nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_mesh_data.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

class NavMeshWorld final : public EngineService {
public:
    /// Agents the crowd holds at once; more are left off the mesh with a warning.
    static constexpr int kMaxAgents = 128;
    static constexpr int kTileRebuildsPerFrame = 16;

    explicit NavMeshWorld(Engine& engine);
    ~NavMeshWorld() override;

    /// Replaces the loaded navmesh with `data`, built by the surface `owner`. Carving obstacles
    /// are cut in at once and every enabled agent is placed.
    void Load(ObjectId owner, std::unique_ptr<NavMeshData> data);
    /// Drops the navmesh if `owner` built it; agents go off the mesh and keep their destinations.
    void Unload(ObjectId owner);
    bool HasOwner(ObjectId owner) const { return data_ && owner_ == owner; }
    /// nullptr while no navmesh is loaded.
    NavMeshData* data() const { return data_.get(); }

    /// One navigation frame of `deltaTime` scaled seconds. The engine hook calls it; tools and
    /// benchmarks may call it directly.
    void Step(float deltaTime);
    /// Seconds spent inside the crowd's update since the world was made (for profiling).
    double crowdSeconds() const { return crowdSeconds_; }

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);

    /// Takes `agent` out of the crowd and adds it at the navmesh point nearest its Transform
    /// (less its base offset); false, leaving it off the mesh, when none is within reach.
    bool Place(NavMeshAgent& agent);
    /// Asks the crowd for a path to the agent's destination; false when the destination is not
    /// near the navmesh.
    bool RequestMove(NavMeshAgent& agent);
    void StopMove(NavMeshAgent& agent);
    /// The crowd's record of a placed agent, nullptr for one off the mesh.
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;
    /// For measuring: the crowd, nullptr while no navmesh is loaded.
    dtCrowd* crowd() const { return crowd_.get(); }

private:
    double crowdSeconds_ = 0.0;
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    void LeaveCrowd(NavMeshAgent& agent);
    void SyncAgent(NavMeshAgent& agent);
    void SyncTarget(NavMeshAgent& agent);
    void FollowCrowd(NavMeshAgent& agent, float deltaTime);
    void CheckArrival(NavMeshAgent& agent, float deltaTime);
    void SyncObstacles();
    void SyncCarving(NavMeshObstacle& obstacle);
    void AddCarve(NavMeshObstacle& obstacle, const Vector3& center);
    void RemoveCarve(NavMeshObstacle& obstacle);
    void ForgetCarving();

    int hook_ = 0;
    Engine& engine_;
    ObjectId owner_{};
    std::unique_ptr<NavMeshData> data_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

}  // namespace engine
