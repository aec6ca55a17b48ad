// Whole headless matches played by the match driver (levels 1 and 6): how much faster than real
// time they run (`realtime_x`, match seconds per wall-clock second) and how the whole match's time
// compares with the time spent inside Bullet, Recast and Detour (`over_physics_nav`). That floor
// is Bullet's step and Detour's crowd update plus every library call the engine makes outside
// them (queries, character sweeps, broadphase upkeep and world membership, the navmesh build at
// load, tile updates), as `LibraryClock` times them. Reported apart: the step and the crowd alone
// (`over_step_crowd`) and the calls outside them as a share of the match (`outside_share`).
#include <benchmark/benchmark.h>

#include <chrono>

#include "arena/match/game_manager.h"
#include "bench/driven_match.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/library_clock.h"

namespace {

using namespace engine;

constexpr int kFrameCap = 120 * 60 * 10;

struct MatchFigures {
    double wall = 0.0;
    double match = 0.0;
    double stepAndCrowd = 0.0;
    double outside = 0.0;  // library calls outside the step and the crowd update
};

MatchFigures PlayMatch(int level, uint32_t seed) {
    bench::DrivenMatch match("stackfort-match-bench", seed);
    MatchFigures figures;
    VirtualClock clock;
    Engine engine(clock);
    auto* probe = match.Start(engine, clock, level)->AddComponent<bench::MatchProbe>();
    const double outsideBefore = LibraryClock::Total();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrameCap; ++frame) {
        const game::GameManager* manager = game::GameManager::Singleton();
        if (manager != nullptr && manager->GameEnd) break;
        clock.Advance(bench::kFrameSeconds);
        engine.Step();
    }
    figures.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.match = probe->matchSeconds;
    figures.stepAndCrowd = probe->StepAndCrowdSeconds(engine);
    figures.outside = LibraryClock::Total() - outsideBefore;
    return figures;
}

void BM_Match(benchmark::State& state) {
    MatchFigures total;
    uint32_t seed = 1;
    for (auto _ : state) {
        const MatchFigures figures = PlayMatch(static_cast<int>(state.range(0)), seed++);
        total.wall += figures.wall;
        total.match += figures.match;
        total.stepAndCrowd += figures.stepAndCrowd;
        total.outside += figures.outside;
    }
    state.counters["realtime_x"] = total.match / total.wall;
    state.counters["over_physics_nav"] = total.wall / (total.stepAndCrowd + total.outside);
    state.counters["over_step_crowd"] = total.wall / total.stepAndCrowd;
    state.counters["outside_share"] = total.outside / total.wall;
}
BENCHMARK(BM_Match)->ArgName("level")->Arg(1)->Arg(6)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
