/*
 * Draws numbers from a seeded or a scripted source and shapes them into points, directions and
 * rotations. The Random helpers draw through Range, so they follow whichever source is installed.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

int SeededRandom::RangeInt(int min, int max) {
    if (max <= min) return min;
    // 64-bit span so that ranges wider than INT_MAX stay correct.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The distribution includes both ends, hence span - 1: for min -2 and max 3 the span is 5, the
    // pick 0 to 4 and the result -2 to 2.
    const uint64_t pick = std::uniform_int_distribution<uint64_t>(0, span - 1)(engine_);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float SeededRandom::RangeFloat(float min, float max) {
    // The divisor is the generator's largest output, so t can reach exactly 1.
    const float t = static_cast<float>(engine_() / 4294967295.0);
    return min + (max - min) * t;
}

int ScriptedRandom::RangeInt(int min, int max) {
    if (ints_.empty()) return fallback_.RangeInt(min, max);
    const int value = ints_.front();
    ints_.pop_front();
    return value;
}

float ScriptedRandom::RangeFloat(float min, float max) {
    if (floats_.empty()) return fallback_.RangeFloat(min, max);
    const float value = floats_.front();
    floats_.pop_front();
    return value;
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Points outside the ball are drawn again, not scaled in, which keeps the density even.
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        // A vector this close to zero has no reliable direction, so another is drawn.
        if (p.sqrMagnitude() > 1e-6f) return p.normalized();
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

Quaternion Random::rotation() {
    return Quaternion::Euler(Range(0.f, 360.f), Range(0.f, 360.f), Range(0.f, 360.f));
}

}  // namespace engine
