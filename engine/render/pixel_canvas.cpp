/*
 * Draws shapes by signed distance: each shape supplies a function that is negative inside it and
 * positive outside, and `Fill` turns its value at a pixel's centre into coverage. `Blend` then
 * mixes the colour over what the texture already holds, so later shapes cover earlier ones. The
 * shapes differ just in their bounds and distance function.
 */
#include "engine/render/pixel_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

/// Distance from `p` to the segment a-b.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float span = Vector2::Dot(ab, ab);
    // A segment of zero length would divide by zero; t stays 0 and the distance is measured to
    // `a`.
    const float t = span > 0.f ? std::clamp(Vector2::Dot(p - a, ab) / span, 0.f, 1.f) : 0.f;
    const Vector2 nearest = a + ab * t;
    return Length(p.x - nearest.x, p.y - nearest.y);
}

}  // namespace

template <typename Distance>
void PixelCanvas::Fill(const Rect& bounds, const Color& color, Distance distance) {
    // The extra pixel on each side leaves room for the soft edge. Clipping to the texture lets a
    // shape hang over the border, or miss it entirely, in which case the loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.xMin())) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.yMin())) - 1);
    const int x1 = std::min(texture_.width(), static_cast<int>(std::ceil(bounds.xMax())) + 1);
    const int y1 = std::min(texture_.height(), static_cast<int>(std::ceil(bounds.yMax())) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float d =
                distance(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // Coverage is one half on the edge, full from half a pixel inside and zero from half a
            // pixel outside; d = -0.25 gives 0.75.
            const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            if (coverage > 0.f) Blend(x, y, color, coverage);
        }
}

void PixelCanvas::Blend(int x, int y, const Color& color, float coverage) {
    const Color below(texture_.GetPixel(x, y));
    const float a = color.a * coverage;
    const float out = a + below.a * (1.f - a);
    if (out <= 0.f) return;
    const auto mix = [&](float top, float under) {
        // Each colour is weighted by its alpha and divided by the combined alpha, because pixels
        // store unmultiplied colour. White at 0.5 over opaque black gives out = 1 and mid grey.
        return (top * a + under * below.a * (1.f - a)) / out;
    };
    texture_.SetPixel(
        x, y,
        Color32(Color(mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), out)));
}

void PixelCanvas::FillRoundedRect(const Rect& rect, float radius, const Color& color) {
    radius = std::clamp(radius, 0.f, 0.5f * std::min(rect.width, rect.height));
    const Vector2 center = rect.center();
    const float hx = 0.5f * rect.width - radius;
    const float hy = 0.5f * rect.height - radius;
    Fill(rect, color, [=](Vector2 p) {
        const float qx = std::abs(p.x - center.x) - hx;
        const float qy = std::abs(p.y - center.y) - hy;
        // Distance to an inner rectangle, less the radius: the first term measures outside it, the
        // second is the negative depth inside. A 20 x 10 rect with radius 2 has hx = 8 and hy = 3;
        // a point 10 right of centre gives 2 + 0 - 2 = 0, on the edge.
        return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) -
               radius;
    });
}

void PixelCanvas::FillCircle(Vector2 center, float radius, const Color& color) {
    const Rect bounds(center.x - radius, center.y - radius, 2.f * radius, 2.f * radius);
    Fill(bounds, color, [=](Vector2 p) { return Length(p.x - center.x, p.y - center.y) - radius; });
}

void PixelCanvas::FillRing(Vector2 center, float radius, float thickness, const Color& color) {
    const Rect bounds(center.x - radius, center.y - radius, 2.f * radius, 2.f * radius);
    // The band is measured from its centre line: radius 10 and thickness 4 give a middle of 8,
    // covering 6 to 10.
    const float middle = radius - 0.5f * thickness;
    Fill(bounds, color, [=](Vector2 p) {
        return std::abs(Length(p.x - center.x, p.y - center.y) - middle) - 0.5f * thickness;
    });
}

void PixelCanvas::FillPolygon(std::span<const Vector2> corners, const Color& color) {
    if (corners.size() < 3) return;
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    Fill(Rect::MinMaxRect(low.x, low.y, high.x, high.y), color, [&](Vector2 p) {
        float nearest = INFINITY;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vector2 a = corners[i];
            const Vector2 b = corners[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // Each edge crossed by a ray from p towards +x flips `inside`. Requiring the ends to
            // lie on different sides of p.y skips horizontal edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

std::vector<Vector2> PixelCanvas::Star(Vector2 center, float outer, float inner, int points) {
    std::vector<Vector2> corners;
    points = std::max(points, 2);
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate at half the tip spacing: 5 points give 10 corners 36 degrees
        // apart. With y down, subtracting the cosine puts the first tip at the top.
        const float angle = Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        corners.emplace_back(center.x + radius * std::sin(angle),
                             center.y - radius * std::cos(angle));
    }
    return corners;
}

}  // namespace engine
