// RenderTexture: an off-screen surface a camera can draw into instead of the screen.
//
// Plain state: the front end allocates the pixels. Size in pixels, at least 1 x 1. A camera holds
// it by `Ref`, so destroying the texture sends that camera back to the screen.
#pragma once

#include "engine/core/object.h"

namespace engine {

class RenderTexture final : public Object {
public:
    RenderTexture(int width, int height) { SetSize(width, height); }

    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

private:
    int width_ = 1;
    int height_ = 1;
};

}  // namespace engine
