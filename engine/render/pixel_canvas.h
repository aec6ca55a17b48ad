// PixelCanvas: paints anti-aliased shapes onto a Texture2D, for the images the game draws itself.
//
// Coordinates are pixels with the origin at the image's top-left corner, y down; a pixel's centre
// is at (x + 0.5, y + 0.5). Each shape covers a pixel by how far its centre lies inside the edge
// (one pixel of soft edge) and is laid over what is there (straight-alpha "over").
//
//   PixelCanvas canvas(texture);
//   canvas.FillRoundedRect({4, 4, 56, 56}, 12, Color::white);
//   canvas.FillPolygon(PixelCanvas::Star({32, 32}, 28, 12, 5), Color::yellow);
#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture_2d.h"

namespace engine {

class PixelCanvas {
public:
    explicit PixelCanvas(Texture2D& texture) : texture_(texture) {}

    void FillRect(const Rect& rect, const Color& color) { FillRoundedRect(rect, 0.f, color); }
    /// `radius` is clamped to half the shorter side.
    void FillRoundedRect(const Rect& rect, float radius, const Color& color);
    void FillCircle(Vector2 center, float radius, const Color& color);
    /// A ring `thickness` wide whose outer edge is `radius`.
    void FillRing(Vector2 center, float radius, float thickness, const Color& color);
    /// Any simple polygon (even-odd rule), corners in order.
    void FillPolygon(std::span<const Vector2> corners, const Color& color);

    /// Corners of a star with `points` tips, the first pointing up.
    static std::vector<Vector2> Star(Vector2 center, float outer, float inner, int points);

private:
    /// Lays `color` over the pixels of `bounds` with coverage 0.5 - distance(pixel centre).
    template <typename Distance>
    void Fill(const Rect& bounds, const Color& color, Distance distance);
    void Blend(int x, int y, const Color& color, float coverage);

    Texture2D& texture_;
};

}  // namespace engine
