// A finger (or the mouse acting as one) as the finger events report it.
#pragma once

#include "engine/math/vector2.h"

namespace engine {

struct Finger {
    /// 0 for the primary pointer.
    int index = 0;
    /// Screen pixels, origin bottom-left.
    Vector2 screenPosition;
    Vector2 startScreenPosition;
    /// Unscaled seconds since the finger went down (0 in the down event).
    float age = 0.f;
};

}  // namespace engine
