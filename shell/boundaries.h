// Boundaries: an axis-aligned box, unbounded on every side until set.
#pragma once

#include <limits>

namespace game {

struct Boundaries {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float xmin = -kInfinity;
    float xmax = kInfinity;
    float ymin = -kInfinity;
    float ymax = kInfinity;
    float zmin = -kInfinity;
    float zmax = kInfinity;
};

}  // namespace game
