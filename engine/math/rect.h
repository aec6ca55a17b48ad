// 2D axis-aligned rectangle: position (x, y) of the minimum corner, and size.
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

// Stores an axis-aligned rectangle as one corner plus a signed size, and answers edge, containment
// and overlap questions from those four floats. Width and height may be negative, so the stored
// corner need not be the smallest one; xMin(), xMax(), yMin() and yMax() sort the two edges on
// each call, and Contains and Overlaps build on them. The setters, center() and the
// normalised-coordinate helpers work on the stored values directly.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position_, const Vector2& size_)
        : x(position_.x), y(position_.y), width(size_.x), height(size_.y) {}

    static const Rect zero;

    // Swapped bounds are kept as a negative size: MinMaxRect(5, 0, 2, 1) stores x 5 and width -3,
    // while xMin() still returns 2.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    constexpr void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    constexpr void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    /// Moves the rect so its centre is c (size unchanged).
    constexpr void SetCenter(const Vector2& c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    constexpr void SetMinMax(const Vector2& mn, const Vector2& mx) {
        x = mn.x;
        y = mn.y;
        width = mx.x - mn.x;
        height = mx.y - mn.y;
    }

    /// Half-open: min edges inside, max edges outside (works for negative sizes).
    constexpr bool Contains(const Vector2& p) const {
        // With x 10 and width -4 the edges sort to 6 and 10, so 6 is inside and 10 is not. A rect
        // of zero width or height contains no point.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    /// True when the interiors overlap (touching edges do not count).
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    /// (0,0) -> min corner, (1,1) -> max corner.
    static constexpr Vector2 NormalizedToPoint(const Rect& r, const Vector2& n) {
        return {r.x + r.width * n.x, r.y + r.height * n.y};
    }
    static constexpr Vector2 PointToNormalized(const Rect& r, const Vector2& p) {
        // Measures from the stored corner rather than xMin(), as NormalizedToPoint does, so a
        // negative width runs the axis the same way in both.
        return {Mathf::InverseLerp(r.x, r.x + r.width, p.x),
                Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
    }
};

/// Exact comparison.
constexpr bool operator==(const Rect& a, const Rect& b) {
    // Compares the stored values, so two rects covering the same area with opposite size signs are
    // unequal.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
