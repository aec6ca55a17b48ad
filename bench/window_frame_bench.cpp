// Cost of windowed frames in the 540 x 960 window: the engine's step plus the OpenGL front end's
// drawing, finished on the GPU, with the frame pacing left out. `BM_ArenaWindowFrame` times frames
// of a laid-out arena; `BM_MatchWindowFrame` a whole seeded match the driver plays, every frame
// from kick-off to the end (its mean rate, the 95th percentile and the slowest frame). The figure
// to hold is 120 frames a second under software GL (Xvfb, llvmpipe). Skips without a display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "arena/match/game_manager.h"
#include "bench/driven_match.h"

#include "engine/app/gl_api.h"
#include "engine/app/window_front_end.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/render_registry.h"
#include "scenes/level_builder.h"
#include "scenes/material_library.h"
#include "scenes/scene_list.h"
#include "scenes/sound_library.h"
#include "scenes/sprite_library.h"

namespace {

using namespace engine;

constexpr double kFrame = bench::kFrameSeconds;
constexpr int kMatchFrameCap = 120 * 60 * 10;
constexpr int kSettleFrames = 1200;  // past the cover, the arena laid out and the match running

/// The window on `engine` with the looks the game registers at start-up; null (the benchmark
/// skipped) without a display.
std::unique_ptr<WindowFrontEnd> OpenWindow(benchmark::State& state, Engine& engine) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Debug::SetConsoleEnabled(false);
    scenes::SoundLibrary::Register();
    scenes::SpriteLibrary::Register();
    scenes::MaterialLibrary::Register();
    std::string error;
    std::unique_ptr<WindowFrontEnd> window = WindowFrontEnd::Open({}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return nullptr;
    }
    window->Attach(engine);
    return window;
}

void Frame(VirtualClock& clock, WindowFrontEnd& window, Engine& engine) {
    clock.Advance(kFrame);
    window.PumpEvents();
    engine.Step();
    glFinish();
}

void BM_ArenaWindowFrame(benchmark::State& state) {
    // The same arena every run: figures compare across runs.
    Random::InitState(1);
    VirtualClock clock;
    Engine engine(clock);
    scenes::RegisterScenes(engine.Scenes());
    scenes::LevelBuilder::RegisterAll(scenes::LevelBuilder::AssetsDir());
    std::unique_ptr<WindowFrontEnd> window = OpenWindow(state, engine);
    if (!window) return;
    const auto frame = [&] { Frame(clock, *window, engine); };
    engine.Scenes().LoadScene("Game");
    for (int i = 0; i < kSettleFrames; ++i) frame();
    for (auto _ : state) frame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["renderers"] =
        static_cast<double>(engine.Service<RenderRegistry>().renderers().size());
    window.reset();
}
BENCHMARK(BM_ArenaWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MatchWindowFrame(benchmark::State& state) {
    std::vector<double> seconds;
    seconds.reserve(kMatchFrameCap);
    for (auto _ : state) {
        bench::DrivenMatch match("stackfort-window-bench", 2);
        VirtualClock clock;
        Engine engine(clock);
        std::unique_ptr<WindowFrontEnd> window = OpenWindow(state, engine);
        if (!window) return;
        match.Start(engine, clock, 1);
        seconds.clear();
        for (int i = 0; i < kMatchFrameCap; ++i) {
            const game::GameManager* manager = game::GameManager::Singleton();
            if (manager != nullptr && manager->GameEnd) break;
            const bool playing = manager != nullptr && manager->isStarted;
            const auto start = std::chrono::steady_clock::now();
            Frame(clock, *window, engine);
            if (playing)
                seconds.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                        .count());
        }
        window.reset();
    }
    if (seconds.empty()) return;
    double total = 0.0;
    for (const double s : seconds) total += s;
    std::sort(seconds.begin(), seconds.end());
    state.counters["frames"] = static_cast<double>(seconds.size());
    state.counters["fps"] = static_cast<double>(seconds.size()) / total;
    state.counters["p95_ms"] = 1e3 * seconds[seconds.size() * 95 / 100];
    state.counters["worst_ms"] = 1e3 * seconds.back();
}
BENCHMARK(BM_MatchWindowFrame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
