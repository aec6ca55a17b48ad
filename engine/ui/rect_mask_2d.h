// RectMask2D: clips the objects below it to its rect, for drawing and for hit tests (a scroll
// view's viewport). The front end clips to `rectTransform()->WorldRect()`.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class GameObject;

class RectMask2D : public Behaviour {
public:
    /// False when an enabled mask above `object` (or on it) leaves the world point outside.
    static bool PassesMasks(const GameObject& object, Vector2 worldPoint);
};

}  // namespace engine
