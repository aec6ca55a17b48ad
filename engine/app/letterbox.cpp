/*
 * Fits a screen into a drawable area at one uniform scale, then maps points and rects between the
 * two through the stored viewport and scale.
 */
#include "engine/app/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(Vector2 screen, Vector2 drawable) {
    // Keeps the divisions below, and later those by scale_, away from zero.
    screen = {std::max(screen.x, 1.f), std::max(screen.y, 1.f)};
    drawable = {std::max(drawable.x, 1.f), std::max(drawable.y, 1.f)};
    Letterbox box;
    box.drawable_ = drawable;
    // The smaller ratio fits both axes: 1080 x 1920 in 1920 x 1080 gives 0.5625, hence a 608 x
    // 1080 viewport at x = 656.
    box.scale_ = std::min(drawable.x / screen.x, drawable.y / screen.y);
    // Whole pixels, so the bars and the picture never share a blended column.
    const float width = std::round(screen.x * box.scale_);
    const float height = std::round(screen.y * box.scale_);
    box.viewport_ = {std::floor((drawable.x - width) * 0.5f),
                     std::floor((drawable.y - height) * 0.5f), width, height};
    return box;
}

Vector2 Letterbox::DrawableToScreen(Vector2 topLeftPoint) const {
    const float bottomUpY = drawable_.y - topLeftPoint.y;
    return {(topLeftPoint.x - viewport_.x) / scale_, (bottomUpY - viewport_.y) / scale_};
}

Rect Letterbox::ScreenToDrawable(const Rect& screenRect) const {
    return {viewport_.x + screenRect.x * scale_, viewport_.y + screenRect.y * scale_,
            screenRect.width * scale_, screenRect.height * scale_};
}

}  // namespace engine
