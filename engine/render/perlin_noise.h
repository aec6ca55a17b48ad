// One-dimensional gradient (Perlin) noise: smooth, deterministic, in [-1, 1], zero at integers.
// Used for camera shake, so the same time and offset always give the same shake.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

class PerlinNoise {
public:
    static float Sample(float x) {
        if (!std::isfinite(x)) return 0.f;
        const float cell = std::floor(x);
        const float f = x - cell;
        const auto lattice = static_cast<uint32_t>(static_cast<int64_t>(cell));
        const float a = Gradient(lattice) * f;
        const float b = Gradient(lattice + 1u) * (f - 1.f);
        const float u = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
        // The 1D gradient sum peaks at +-0.5; scale it to the full range.
        return 2.f * (a + (b - a) * u);
    }

private:
    // A well-mixed hash of the lattice point mapped to a slope in [-1, 1].
    static float Gradient(uint32_t point) {
        point ^= point >> 16;
        point *= 0x7feb352du;
        point ^= point >> 15;
        point *= 0x846ca68bu;
        point ^= point >> 16;
        return static_cast<float>(point & 0xFFFFu) / 32767.5f - 1.f;
    }
};

}  // namespace engine
