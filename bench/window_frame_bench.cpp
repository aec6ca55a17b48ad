// Cost of one windowed frame of a laid-out arena in the 540 x 960 window: the engine's step plus
// the OpenGL front end's drawing, finished on the GPU, with the frame pacing left out. The figure
// to hold is 120 frames a second under software GL (Xvfb, llvmpipe). Skips without a display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/gl_api.h"
#include "engine/app/window_front_end.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/render_registry.h"
#include "scenes/level_builder.h"
#include "scenes/material_library.h"
#include "scenes/scene_list.h"
#include "scenes/sound_library.h"
#include "scenes/sprite_library.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 120.0;
constexpr int kSettleFrames = 1200;  // past the cover, the arena laid out and the match running

void BM_ArenaWindowFrame(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Debug::SetConsoleEnabled(false);
    VirtualClock clock;
    Engine engine(clock);
    scenes::RegisterScenes(engine.Scenes());
    scenes::SoundLibrary::Register();
    scenes::SpriteLibrary::Register();
    scenes::MaterialLibrary::Register();
    scenes::LevelBuilder::RegisterAll(scenes::LevelBuilder::AssetsDir());
    std::string error;
    std::unique_ptr<WindowFrontEnd> window = WindowFrontEnd::Open({}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    window->Attach(engine);
    const auto frame = [&] {
        clock.Advance(kFrame);
        window->PumpEvents();
        engine.Step();
        glFinish();
    };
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

}  // namespace

BENCHMARK_MAIN();
