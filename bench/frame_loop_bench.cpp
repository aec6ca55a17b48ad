// Cost of the engine's frame: Update dispatch over 1,000 components against a plain loop of
// virtual calls over the same components, and a whole frame with 1,000 routines and 1,000 events.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mono_behaviour.h"

namespace {

using namespace engine;

// Builds a world of counting components on a virtual clock and times it three ways. The first two
// benchmarks use identical worlds, so the gap between their ns_per_call figures is what the
// engine's frame adds to the bare virtual calls. The third gives each counter an event that Update
// raises and a coroutine that runs beside it. The Arena constructor runs one frame itself, which
// keeps first-frame work out of the timed loops.
constexpr int kObjects = 1000;

class Counter : public MonoBehaviour {
public:
    long count = 0;
    Event<int>* event = nullptr;
    void Update() override {
        ++count;
        if (event) event->Invoke(1);
    }
};

// Must stay where it was built, because each listener captures this to add to heard. Members are
// destroyed in reverse order, so the events go before the engine and no counter may raise its
// event during teardown.
struct Arena {
    VirtualClock clock;
    std::unique_ptr<Engine> engine;
    std::vector<Counter*> counters;
    std::vector<std::unique_ptr<Event<int>>> events;
    long heard = 0;

    explicit Arena(bool withRoutinesAndEvents) {
        Debug::SetConsoleEnabled(false);
        engine = std::make_unique<Engine>(clock);
        for (int i = 0; i < kObjects; ++i) {
            auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
            counters.push_back(counter);
            if (!withRoutinesAndEvents) continue;
            events.push_back(std::make_unique<Event<int>>());
            events.back()->Add([this](int v) { heard += v; });
            counter->event = events.back().get();
            // The counter is a parameter because a coroutine copies its parameters into its own
            // frame; a capture would live in the temporary lambda, gone after this statement.
            counter->StartCoroutine([](Counter* self) -> Routine {
                for (;;) {
                    ++self->count;
                    co_await NextFrame();
                }
            }(counter));
        }
        Step();  // runs the Starts
    }
    void Step() {
        clock.Advance(1.0 / 60.0);
        engine->Step();
    }
};

void BM_EngineUpdateDispatch(benchmark::State& state) {
    Arena arena(false);
    for (auto _ : state) arena.Step();
    state.SetItemsProcessed(state.iterations() * kObjects);
    // Rate plus invert gives elapsed seconds per call: 1,000 calls in 5 microseconds report 5e-9.
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kObjects),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineUpdateDispatch);

void BM_PlainVirtualLoop(benchmark::State& state) {
    Arena arena(false);
    std::vector<Behaviour*> behaviours(arena.counters.begin(), arena.counters.end());
    for (auto _ : state) {
        for (Behaviour* behaviour : behaviours) behaviour->Update();
        // Makes the compiler treat the counts as observed, so it can't merge increments across
        // passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kObjects),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_FrameWithRoutinesAndEvents(benchmark::State& state) {
    Arena arena(true);
    for (auto _ : state) arena.Step();
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameWithRoutinesAndEvents);

}  // namespace

BENCHMARK_MAIN();
