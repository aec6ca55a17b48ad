// Letterbox: where the engine's screen (Screen::width x height, 1080 x 1920 portrait unless the
// game changed it) sits in the window, scaled to fit without changing its aspect, with bars on the
// two sides that are left over.
//
// Drawable pixels are the window's framebuffer pixels. `viewport()` has its origin at the
// bottom-left (as glViewport takes it); `DrawableToScreen` takes a point with the origin at the
// top-left (as SDL reports the mouse) and gives screen pixels with the origin at the bottom-left
// (as the engine's input reads them). Points in the bars map outside the screen rect.
#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class Letterbox {
public:
    /// `screen` and `drawable` in pixels; sizes below one pixel count as one.
    static Letterbox Fit(Vector2 screen, Vector2 drawable);

    /// The screen's rect in drawable pixels, origin bottom-left.
    const Rect& viewport() const { return viewport_; }
    /// Drawable pixels per screen pixel.
    float scale() const { return scale_; }
    Vector2 drawableSize() const { return drawable_; }

    Vector2 DrawableToScreen(Vector2 topLeftPoint) const;
    /// A screen rect (origin bottom-left) in drawable pixels (origin bottom-left).
    Rect ScreenToDrawable(const Rect& screenRect) const;

private:
    Rect viewport_;
    Vector2 drawable_;
    float scale_ = 1.f;
};

}  // namespace engine
