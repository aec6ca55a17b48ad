// Hit testing of the UI: which graphic is topmost under a screen point.
//
// Candidates are the enabled graphics with `raycastTarget` whose canvas is enabled and in a
// screen-space mode, whose rect contains the point, that pass every RectMask2D above them and that
// no CanvasGroup above them stops from blocking raycasts. The topmost is the one drawn last:
// overlay canvases over camera ones, then the higher effective sorting order, then hierarchy order
// (later siblings and children over earlier ones and their parents).
#pragma once

#include <vector>

#include "engine/math/vector2.h"

namespace engine {

class Graphic;

/// nullptr when nothing is hit.
Graphic* RaycastTopmostGraphic(const std::vector<Graphic*>& graphics, Vector2 screenPoint);

/// True when `a` is drawn over `b`.
bool DrawsOver(const Graphic& a, const Graphic& b);

}  // namespace engine
