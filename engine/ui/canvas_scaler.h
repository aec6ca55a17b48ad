// CanvasScaler: how many screen pixels one canvas unit is, for the root canvas on its object.
//
// ScaleWithScreenSize (the default) blends, in log space, the width ratio and the height ratio of
// the screen to `referenceResolution` by `matchWidthOrHeight` (0 = match width, 1 = height), as
// the common engine does. ConstantPixelSize uses `scaleFactor`. Fields may change at any time; the
// canvas follows on the next refresh.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// Portrait phone layout, canvas units.
    Vector2 referenceResolution{1080.f, 1920.f};
    /// [0, 1]
    float matchWidthOrHeight = 0.f;
    /// ConstantPixelSize only; [Limit: > 0]
    float scaleFactor = 1.f;

    CanvasScaler();
    ~CanvasScaler() override;

    /// [Limit: screen and reference sizes > 0; otherwise 1]
    float ComputeScaleFactor(Vector2 screen) const;
};

}  // namespace engine
