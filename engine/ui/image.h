// Image: a sprite (by name) drawn in the rect, whole, nine-sliced, tiled or partly filled.
//
// Filled images show `fillAmount` of the sprite: Horizontal/Vertical wipe from `fillOrigin`
// (0 = left/bottom, 1 = right/top), the radial methods sweep from `fillOrigin` (Radial360: 0
// bottom, 1 right, 2 top, 3 left; Radial90/180 name the corner or edge the same way) clockwise or
// not.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// Sprite name the front end resolves; empty draws a flat rectangle of the colour.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Keep the sprite's aspect inside the rect (Simple and Filled).
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.f;
};

}  // namespace engine
