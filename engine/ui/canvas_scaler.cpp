#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

CanvasScaler::CanvasScaler() {
    Canvas::NoteStructureChange();
}

CanvasScaler::~CanvasScaler() {
    Canvas::NoteStructureChange();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    if (screen.x <= 0.f || screen.y <= 0.f || referenceResolution.x <= 0.f ||
        referenceResolution.y <= 0.f)
        return 1.f;
    // Logs make opposite ratios cancel: width ratio 2 and height ratio 0.5 become 1 and -1, which
    // blend at 0.5 to 0, a factor of 1. A plain average would give 1.25.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

}  // namespace engine
