// PlaceHolder: one cell of the colour-sorting board: where it is, the ball on it (or none), the
// renderer of its marker and its up to four orthogonal neighbours.
#pragma once

#include <memory>
#include <vector>

#include "arena/decor/ball.h"
#include "common/prelude.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace game {

class PlaceHolder {
public:
    Vector3 position;
    Ref<game::Ball> Ball;
    Ref<Renderer> mesh;
    std::vector<std::weak_ptr<PlaceHolder>> Adjacents;
};

}  // namespace game
