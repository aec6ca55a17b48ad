// Vertex: what the front end streams to the GPU for everything that is not a primitive mesh
// (world effects and the UI): a position, a texture coordinate and a colour.
#pragma once

#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

static_assert(std::is_standard_layout_v<Vertex> && sizeof(Vertex) == 9 * sizeof(float),
              "Vertex is uploaded as nine packed floats");

}  // namespace engine
