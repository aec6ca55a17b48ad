// One arena-sized physics step: a 60 x 60 ground, 400 bricks (360 asleep in piles, 40 falling and
// recycled), 6 kinematic capsules moved by their Transforms each step, carrying pick-up triggers.
// Reports the cost per fixed step and how much of it Bullet's stepSimulation takes; and what a
// stack of 400 carried bricks (kinematic bodies under a moving carrier, colliders off, as a
// fighter carries them) adds to that step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mono_behaviour.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Keeps a steady mix of sleeping, falling and kinematic bodies going and splits each physics
// step's time into Bullet's share and the rest. Arena's constructor builds the scene and warms it
// up with the same Step that the benchmark later times. Step moves bodies through their Transforms
// first and then steps PhysicsWorld directly, without running an engine frame. The benchmark reads
// the world's figures after each step and averages them at the end.
constexpr float kStep = 0.02f;

class PickupCounter : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider*) override { ++enters; }
    int enters = 0;
};

GameObject* Brick(const Vector3& position) {
    GameObject* brick = GameObject::Create("Brick");
    brick->transform()->SetPosition(position);
    brick->AddComponent<BoxCollider>()->SetSize({0.5f, 0.25f, 0.25f});
    brick->AddComponent<Rigidbody>();
    return brick;
}

struct Arena {
    Arena() : engine(std::make_unique<Engine>(clock)) {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
        // 36 piles of 10 bricks: 5 layers of 2 side by side, crossing like a wall.
        for (int pile = 0; pile < 36; ++pile) {
            // Lays the piles on a 6 by 6 grid, 10 m apart; the integer division picks the row.
            // Pile 7 is column 1, row 1, at (-15, -15).
            const float px = -25.f + 10.f * static_cast<float>(pile % 6);
            const float pz = -25.f + 10.f * static_cast<float>(pile / 6);
            // Layer centres rise by one brick height from 0.125 to 1.125, so each brick starts
            // resting on the one below. The 0.26 spacing leaves 0.01 between two bricks 0.25 deep.
            for (int layer = 0; layer < 5; ++layer)
                for (int side = 0; side < 2; ++side)
                    Brick({px, 0.125f + 0.25f * static_cast<float>(layer),
                           pz + 0.26f * static_cast<float>(side)});
        }
        for (int i = 0; i < 40; ++i) falling.push_back(Brick(DropPoint(i)));
        for (int i = 0; i < 6; ++i) {
            GameObject* picker = GameObject::Create("Picker");
            auto* capsule = picker->AddComponent<CapsuleCollider>();
            capsule->SetIsTrigger(true);
            picker->AddComponent<Rigidbody>()->SetIsKinematic(true);
            picker->AddComponent<PickupCounter>();
            pickers.push_back(picker);
        }
        // Let the piles settle and fall asleep.
        for (int i = 0; i < 250; ++i) Step();
    }

    // Bricks are 0.5 wide and start 1.1 apart, so they don't overlap, and heights from 6 to 12
    // spread out their landings. Brick 39 starts at x = 22.9, y = 10. The line z = 20 runs between
    // the pile rows at 15 and 25.
    static Vector3 DropPoint(int i) {
        return {-20.f + 1.1f * static_cast<float>(i), 6.f + static_cast<float>(i % 7), 20.f};
    }

    // What a game's frame does around one fixed step: move the capsules, recycle landed bricks.
    void Step() {
        ++steps;
        for (std::size_t i = 0; i < pickers.size(); ++i) {
            // Each picker runs one radian ahead of the previous one, so no two coincide. Their
            // circle of radius 22 crosses the drop line z = 20 near x = 9 and x = -9, where
            // falling bricks can meet the triggers.
            const float angle = 0.02f * static_cast<float>(steps) + static_cast<float>(i);
            pickers[i]->transform()->SetPosition(
                {22.f * std::cos(angle), 1.05f, 22.f * std::sin(angle)});
        }
        for (std::size_t i = 0; i < falling.size(); ++i) {
            // A brick on the ground has its centre at 0.125 lying flat and 0.25 standing on end,
            // both under this limit.
            if (falling[i]->transform()->position().y > 0.3f) continue;
            falling[i]->transform()->SetPosition(DropPoint(static_cast<int>(i)));
            // Without this the brick would start its next fall with the speed it landed with.
            falling[i]->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
        }
        world().Step(kStep);
    }

    // A carrier's stack: bricks riding under the first capsule with their colliders off.
    void Carry(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* brick = Brick({0, 0, 0});
            brick->GetComponent<Rigidbody>()->SetIsKinematic(true);
            brick->GetComponent<BoxCollider>()->SetEnabled(false);
            brick->transform()->SetParent(pickers.front()->transform(), false);
            brick->transform()->SetLocalPosition({0, 1.f + 0.25f * static_cast<float>(i), -0.5f});
        }
    }

    /// Mean seconds per step over `count` steps.
    double TimeSteps(int count) {
        double total = 0.0;
        for (int i = 0; i < count; ++i) {
            Step();
            total += world().lastStepStats().total;
        }
        return total / count;
    }

    PhysicsWorld& world() { return engine->Service<PhysicsWorld>(); }

    VirtualClock clock;
    std::unique_ptr<Engine> engine;
    std::vector<GameObject*> falling;
    std::vector<GameObject*> pickers;
    int steps = 0;
};

void BM_ArenaFixedStep(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Arena arena;
    double total = 0.0, bullet = 0.0;
    for (auto _ : state) {
        arena.Step();
        // The figures cover the last step only, so they are added up after each one.
        total += arena.world().lastStepStats().total;
        bullet += arena.world().lastStepStats().bullet;
    }
    const auto steps = static_cast<double>(state.iterations());
    int sleeping = 0;
    for (const auto& object : arena.engine->Objects())
        if (auto* body = object->GetComponent<Rigidbody>(); body && body->IsSleeping()) ++sleeping;
    state.counters["step_us"] = total / steps * 1e6;
    state.counters["bullet_us"] = bullet / steps * 1e6;
    state.counters["ours_us"] = (total - bullet) / steps * 1e6;
    // The step count cancels out, so the sums are enough: 0.06 s in total with 0.04 s in Bullet
    // gives 0.5.
    state.counters["ours_over_bullet"] = (total - bullet) / bullet;
    state.counters["sleeping"] = sleeping;
}
BENCHMARK(BM_ArenaFixedStep)->Unit(benchmark::kMicrosecond);

// The same step before and after the first carrier picks up 400 bricks: a long match's hoard must
// not make its steps dearer (`carried_over_empty` near 1).
void BM_CarriedStack(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    double empty = 0.0, carrying = 0.0;
    for (auto _ : state) {
        Arena arena;
        empty += arena.TimeSteps(500);
        arena.Carry(400);
        carrying += arena.TimeSteps(500);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["empty_step_us"] = empty / runs * 1e6;
    state.counters["carrying_step_us"] = carrying / runs * 1e6;
    state.counters["carried_over_empty"] = carrying / empty;
}
BENCHMARK(BM_CarriedStack)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
