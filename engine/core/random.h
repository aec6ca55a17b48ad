// The engine random generator.
//
// `Range(int min, int max)` excludes `max` and returns `min` for an empty range (max <= min);
// `Range(float min, float max)` includes both ends. The generator is seeded with `InitState`
// (the program's `--seed`) and can be replaced by another source (`ScriptedRandom` in tests).
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int RangeInt(int min, int max) = 0;          // [min, max), min when empty
    virtual float RangeFloat(float min, float max) = 0;  // [min, max]
};

/// Mersenne-twister source; the same seed gives the same sequence on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed = 5489u) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }
    int RangeInt(int min, int max) override;
    float RangeFloat(float min, float max) override;

private:
    std::mt19937 engine_;
};

/// Returns queued values first (in order, one queue per kind), then falls back to a seeded source.
/// Queued ints are returned as they are, so a test can force any choice.
class ScriptedRandom final : public RandomSource {
public:
    void PushInt(int value) { ints_.push_back(value); }
    void PushFloat(float value) { floats_.push_back(value); }
    int RangeInt(int min, int max) override;
    float RangeFloat(float min, float max) override;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandom fallback_;
};

class Random {
public:
    static int Range(int min, int max) { return Source().RangeInt(min, max); }
    static float Range(float min, float max) { return Source().RangeFloat(min, max); }
    /// A float in [0, 1].
    static float value() { return Source().RangeFloat(0.f, 1.f); }
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();

    static void InitState(uint32_t seed) { Default().Seed(seed); }
    /// Replaces the source (tests); nullptr restores the seeded default.
    static void SetSource(RandomSource* source) { source_ = source; }
    static RandomSource& Source() { return source_ ? *source_ : Default(); }

private:
    static SeededRandom& Default() {
        static SeededRandom generator;
        return generator;
    }
    static inline RandomSource* source_ = nullptr;
};

}  // namespace engine
