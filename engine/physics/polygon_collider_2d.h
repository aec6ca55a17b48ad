// PolygonCollider2D: a closed outline in the object's local XY plane. There is no 2D physics
// world: the outline takes part in no contact or query; it is kept for the code and tools that
// read it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class PolygonCollider2D : public Behaviour {
public:
    std::vector<Vector2> points;
};

}  // namespace engine
