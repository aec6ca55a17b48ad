// RectTransformExtensions: set one edge of a UI rectangle, measured inwards from its anchors, and
// leave the rest alone. Panels slide by tweening these.
#pragma once

#include "common/prelude.h"
#include "engine/ui/rect_transform.h"

namespace game {

class RectTransformExtensions {
public:
    /// The upper edge `top` below the upper anchor (offsetMax.y = -top).
    static void SetTop(RectTransform& rect, float top);
    /// The lower edge `bottom` above the lower anchor (offsetMin.y = bottom).
    static void SetBottom(RectTransform& rect, float bottom);
};

}  // namespace game
