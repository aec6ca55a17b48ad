// RawImage: a texture drawn in the rect without sprite slicing: a render texture (a camera's
// output) or a texture by name. `uvRect` picks the part of the texture shown, in [0, 1] units.
#pragma once

#include <string>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class RenderTexture;

class RawImage : public Graphic {
public:
    /// Not owned; takes precedence over `textureName` when set. It must outlive its use here.
    RenderTexture* texture = nullptr;
    std::string textureName;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
