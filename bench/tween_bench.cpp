// Cost of advancing tweens: the manager's update over 10,000 running float tweens (endless
// loops, OutQuad) against a plain loop that applies the same ease to the same number of values
// and stores them through the same kind of setter. Both report the time per tween.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.f / 60.f;
constexpr float kDuration = 1.f;

// What both sides store through: a callable holding the value's address.
auto SetterOf(float* value) {
    return [value](float v) { *value = v; };
}
using Setter = decltype(SetterOf(nullptr));

void PerTween(benchmark::State& state) {
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TweenManagerUpdate(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    VirtualClock clock;
    Engine engine(clock);
    std::vector<float> values(kTweens, 0.f);
    for (int i = 0; i < kTweens; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        Tweens::To<float>([value] { return *value; }, SetterOf(value), static_cast<float>(i),
                          kDuration)
            .SetLoops(-1);
    }
    TweenManager& manager = TweenManager::Get();
    manager.Update(0.f, 0.f);  // starts them all
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    PerTween(state);
}
BENCHMARK(BM_TweenManagerUpdate);

void BM_PlainEaseLoop(benchmark::State& state) {
    struct Plain {
        float start, change, elapsed;
        Setter set;
    };
    std::vector<float> values(kTweens, 0.f);
    std::vector<Plain> tweens;
    tweens.reserve(kTweens);
    for (std::size_t i = 0; i < values.size(); ++i)
        tweens.push_back({0.f, static_cast<float>(i), 0.f, SetterOf(&values[i])});
    for (auto _ : state) {
        for (Plain& tween : tweens) {
            tween.elapsed += kFrame;
            if (tween.elapsed >= kDuration) tween.elapsed -= kDuration;
            tween.set(tween.start + tween.change * Evaluate(Ease::OutQuad, tween.elapsed, kDuration,
                                                            kDefaultOvershoot, 0.f));
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    PerTween(state);
}
BENCHMARK(BM_PlainEaseLoop);

}  // namespace

BENCHMARK_MAIN();
