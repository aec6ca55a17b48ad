// Vector3 to and from Detour's float[3] (engine/nav internal). Coordinates pass through unchanged:
// Detour works in the xz plane with y up and assumes no handedness beyond triangle winding.
#pragma once

#include <array>

#include "engine/math/vector3.h"

namespace engine {

using DetourVector = std::array<float, 3>;

inline DetourVector ToDetour(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromDetour(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace engine
