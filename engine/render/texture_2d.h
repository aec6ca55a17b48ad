// Texture2D: an RGBA image the game makes in code (icons, panels, flags), registered with
// Resources under "Sprites/<name>" so a UI Image whose `sprite` is "<name>" shows it.
//
// Pixels are 8-bit, straight alpha, the top row first. `border` (left, bottom, right, top, in
// pixels) marks the part of a sliced image that keeps its size while the middle stretches; the
// UI draws one texture pixel per canvas unit there. Front ends upload the pixels once, on first
// use: a texture is not expected to change after it is registered.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture2D final : public Object {
public:
    /// At least 1 x 1, transparent black.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    std::vector<Color32>& pixels() { return pixels_; }
    Color32 GetPixel(int x, int y) const;
    /// Outside the image: nothing.
    void SetPixel(int x, int y, Color32 color);

    Vector4 border;

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
