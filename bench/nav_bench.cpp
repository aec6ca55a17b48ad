// Navigation cost on a 60 x 60 m arena with a few blockers and five crowd agents walking to random
// destinations: the navmesh build, one navigation frame (NavMeshWorld::Step), the frame without
// dtCrowd::update (the engine layer's own work), and dtCrowd::update alone on the same scene.
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_mesh_world.h"

namespace {

using namespace engine;

// Splits the cost of navigation by timing the same seeded arena at different depths. Each
// benchmark builds its own Arena, whose constructor lays out the boxes, builds the navmesh and
// only then places agents on it. Timed code then either rebuilds the mesh, steps NavMeshWorld, or
// goes past it to the Detour crowd it owns. Destinations come from Arena::RandomPoint, so the
// walking benchmarks keep their agents supplied with points on the mesh.
constexpr int kAgents = 5;
constexpr float kFrame = 1.f / 60.f;

class Arena {
public:
    Arena() {
        Debug::SetConsoleEnabled(false);
        GameObject* level = GameObject::Create("Level");
        surface = level->AddComponent<NavMeshSurface>();
        // The ground is centred half its height below zero, which puts its top at y = 0, the
        // height RandomPoint samples. The blockers, 2 high and centred at y = 1, stand on it.
        AddBox(level, {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f}, true);
        const Vector3 blockers[] = {{-15.f, 1.f, -10.f}, {12.f, 1.f, 8.f},   {0.f, 1.f, 18.f},
                                    {-8.f, 1.f, 14.f},   {18.f, 1.f, -16.f}, {4.f, 1.f, -4.f}};
        for (const Vector3& at : blockers) AddBox(level, at, {6.f, 2.f, 3.f}, false);
        // Must come before the agents are placed: RandomPoint retries until it hits the navmesh,
        // so without one it would never return.
        surface->BuildNavMesh();
        for (int i = 0; i < kAgents; ++i) {
            GameObject* body = GameObject::Create("Agent");
            body->transform()->SetPosition(RandomPoint());
            agents.push_back(body->AddComponent<NavMeshAgent>());
        }
    }

    Vector3 RandomPoint() {
        // Stays 2 m inside the ground's edge at 30. A draw with no navmesh within 1 m, such as one
        // deep inside a blocker, is thrown away and drawn again.
        std::uniform_real_distribution<float> coordinate(-28.f, 28.f);
        NavMeshHit hit;
        while (!NavMesh::SamplePosition({coordinate(random), 0.f, coordinate(random)}, hit, 1.f,
                                        NavMesh::AllAreas)) {
        }
        return hit.position;
    }

    VirtualClock clock;
    Engine engine{clock};
    // The fixed seed makes each Arena draw the same sequence of points, so runs are comparable.
    std::mt19937 random{7};
    NavMeshSurface* surface = nullptr;
    std::vector<NavMeshAgent*> agents;

private:
    static void AddBox(GameObject* level, const Vector3& at, const Vector3& size, bool walkable) {
        GameObject* box = GameObject::Create("Box", level->transform());
        box->transform()->SetPosition(at);
        auto* source = box->AddComponent<NavMeshSource>();
        source->size = size;
        source->walkable = walkable;
    }
};

void BM_NavMeshBuild(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) benchmark::DoNotOptimize(arena.surface->BuildNavMesh());
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

void BM_NavFrame(benchmark::State& state) {
    Arena arena;
    NavMeshWorld& world = arena.engine.Service<NavMeshWorld>();
    for (auto _ : state) {
        // An agent gets a new destination only when it has no path and none is being worked out;
        // asking again while one is pending would restart the request each frame. The sampling and
        // the request are part of the timed frame.
        for (NavMeshAgent* agent : arena.agents)
            if (!agent->hasPath() && !agent->pathPending())
                agent->SetDestination(arena.RandomPoint());
        world.Step(kFrame);
    }
}
BENCHMARK(BM_NavFrame)->Unit(benchmark::kMicrosecond);

// Our layer alone: at time 0 the step does everything but dtCrowd::update (agents mid-walk).
void BM_NavLayerOnly(benchmark::State& state) {
    Arena arena;
    NavMeshWorld& world = arena.engine.Service<NavMeshWorld>();
    for (NavMeshAgent* agent : arena.agents) agent->SetDestination(arena.RandomPoint());
    // Half a simulated second of walking (30 steps of 1/60 s) gets the agents under way before
    // timing starts.
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    for (auto _ : state) world.Step(0.f);
}
BENCHMARK(BM_NavLayerOnly)->Unit(benchmark::kMicrosecond);

// The same walk with the crowd driven directly: targets re-requested when an agent gets close.
void BM_CrowdUpdateOnly(benchmark::State& state) {
    Arena arena;
    NavMeshWorld& world = arena.engine.Service<NavMeshWorld>();
    dtCrowd& crowd = *world.crowd();
    dtNavMeshQuery& query = world.data()->query();
    // Takes a crowd slot index. Detour wants a polygon along with the target, so the point is
    // snapped to its nearest one first; ref stays 0 if none is found, and requestMoveTarget
    // refuses that.
    const auto retarget = [&](int index) {
        const Vector3 target = arena.RandomPoint();
        const float at[3] = {target.x, target.y, target.z};
        dtPolyRef ref = 0;
        float nearest[3];
        query.findNearestPoly(at, crowd.getQueryHalfExtents(), crowd.getFilter(0), &ref, nearest);
        crowd.requestMoveTarget(index, ref, nearest);
    };
    // Detour's agent count is the size of its pool, not the number of live agents, hence the
    // active checks here and in the timed loop.
    for (int i = 0; i < crowd.getAgentCount(); ++i)
        if (crowd.getAgent(i)->active) retarget(i);
    for (auto _ : state) {
        for (int i = 0; i < crowd.getAgentCount(); ++i) {
            const dtCrowdAgent* agent = crowd.getAgent(i);
            if (!agent->active) continue;
            const float dx = agent->npos[0] - agent->targetPos[0];
            const float dz = agent->npos[2] - agent->targetPos[2];
            // Compares squared ground distance with 0.5 m squared, ignoring height: offsets of 0.3
            // and 0.3 give 0.18 and retarget, while 0.4 and 0.4 give 0.32 and walk on.
            if (dx * dx + dz * dz < 0.25f) retarget(i);
        }
        crowd.update(kFrame, nullptr);
    }
}
BENCHMARK(BM_CrowdUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
