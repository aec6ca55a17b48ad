/*
 * Collects rectangles, triangles and partly filled images into one vertex list, with batches
 * marking ranges that can be drawn together. A shape first calls Use, which opens a batch if the
 * state changed, then appends its vertices and raises that batch's count by the same number; the
 * ranges are right only while both steps stay paired. Clip and projection persist from shape to
 * shape until they are set again or cleared. Radial fills are computed in the unit square and
 * mapped to the rect by At.
 */
#include "engine/app/ui_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr float kParallel = 1e-6f;

struct RadialShape {
    Vector2 center;        ///< in the unit square
    // Where a clockwise fill begins; a counter-clockwise one begins `range` degrees lower and ends
    // here.
    float clockwiseStart;  ///< degrees, counter-clockwise from +x
    float range;           ///< degrees
};

RadialShape ShapeOf(Image::FillMethod method, int origin) {
    static constexpr Vector2 kCorners[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    static constexpr Vector2 kEdges[4] = {{0.5f, 0.f}, {1.f, 0.5f}, {0.5f, 1.f}, {0.f, 0.5f}};
    // In C++ the remainder of a negative number is negative, so the second step is needed: -1
    // becomes 3, and 5 becomes 1.
    const int side = ((origin % 4) + 4) % 4;
    const float turn = 90.f * static_cast<float>(side);
    switch (method) {
        case Image::FillMethod::Radial90:
            // At origin 0 the corner is (0, 0) and the fill runs clockwise from 90 down to 0
            // degrees, staying inside the square. Each further origin turns both by 90 degrees.
            return {kCorners[side], 90.f + turn, 90.f};
        case Image::FillMethod::Radial180:
            return {kEdges[side], 180.f + turn, 180.f};
        default:
            return {{0.5f, 0.5f}, -90.f + turn, 360.f};
    }
}

/// Where the ray from `from` (inside the unit square) at `degrees` leaves the square.
Vector2 ExitPoint(Vector2 from, float degrees) {
    const Vector2 direction(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
    float distance = 2.f;  // longer than the square's diagonal
    for (int axis = 0; axis < 2; ++axis) {
        // A ray nearly parallel to this axis never meets its walls, and dividing by that component
        // would blow up.
        if (std::fabs(direction[axis]) < kParallel) continue;
        const float wall = direction[axis] > 0.f ? 1.f : 0.f;
        // The nearer wall wins. From (0.5, 0.5) at 0 degrees, x reaches its wall after 0.5 and y
        // is skipped, so the exit is (1, 0.5).
        distance = std::min(distance, (wall - from[axis]) / direction[axis]);
    }
    return from + direction * std::max(distance, 0.f);
}

}  // namespace

void UiMesh::Clear() {
    vertices_.clear();
    batches_.clear();
    clip_.reset();
    projection_ = 0;
}

void UiMesh::Use(uint32_t texture) {
    const State state{texture, clip_, projection_};
    // Only the last batch is compared; joining an earlier one would change the draw order and so
    // what covers what.
    if (batches_.empty() || !(batches_.back().state == state))
        batches_.push_back({state, static_cast<int>(vertices_.size()), 0});
}

Vertex UiMesh::At(const Matrix4x4& toWorld, const Rect& rect, Vector2 unit, Color color) const {
    const Vector3 local(rect.x + unit.x * rect.width, rect.y + unit.y * rect.height, 0.f);
    // The unit position doubles as the texture coordinate. AddRect remaps it to its uv rect, while
    // radial fills use it unchanged.
    return {toWorld.MultiplyPoint3x4(local), unit, color};
}

void UiMesh::AddRect(const Matrix4x4& toWorld, const Rect& rect, const Rect& uv, Color color,
                     uint32_t texture) {
    Use(texture);
    Vertex v[4] = {At(toWorld, rect, {0.f, 0.f}, color), At(toWorld, rect, {1.f, 0.f}, color),
                   At(toWorld, rect, {1.f, 1.f}, color), At(toWorld, rect, {0.f, 1.f}, color)};
    for (Vertex& vertex : v)
        vertex.uv = {uv.x + vertex.uv.x * uv.width, uv.y + vertex.uv.y * uv.height};
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    batches_.back().count += 6;
}

void UiMesh::AddWorldTriangle(const Vector3 (&corners)[3], Color color, uint32_t texture) {
    Use(texture);
    vertices_.insert(vertices_.end(),
                     {Vertex{corners[0], {0.5f, 1.f}, color}, Vertex{corners[1], {0.f, 0.f}, color},
                      Vertex{corners[2], {1.f, 0.f}, color}});
    batches_.back().count += 3;
}

void UiMesh::AddFilled(const Matrix4x4& toWorld, const Rect& rect, const Image& image, Color color,
                       uint32_t texture) {
    const float amount = image.fillAmount();
    if (amount <= 0.f) return;
    const bool fromFar = image.fillOrigin == 1;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: {
            // The same part is used for position and uv, so the image is cropped, not squeezed. A
            // quarter from the far side of a rect 200 wide starts at 150 and is 50 wide.
            const Rect part(fromFar ? 1.f - amount : 0.f, 0.f, amount, 1.f);
            AddRect(toWorld,
                    {rect.x + part.x * rect.width, rect.y, part.width * rect.width, rect.height},
                    part, color, texture);
            break;
        }
        case Image::FillMethod::Vertical: {
            const Rect part(0.f, fromFar ? 1.f - amount : 0.f, 1.f, amount);
            AddRect(toWorld,
                    {rect.x, rect.y + part.y * rect.height, rect.width, part.height * rect.height},
                    part, color, texture);
            break;
        }
        default:
            AddRadial(toWorld, rect, image, color, texture);
            break;
    }
}

void UiMesh::AddRadial(const Matrix4x4& toWorld, const Rect& rect, const Image& image, Color color,
                       uint32_t texture) {
    const RadialShape shape = ShapeOf(image.fillMethod, image.fillOrigin);
    const float sweep = shape.range * image.fillAmount();
    const float from =
        image.fillClockwise ? shape.clockwiseStart : shape.clockwiseStart - shape.range;
    const float to = image.fillClockwise ? from - sweep : from + sweep;
    // The fan's edge follows the square exactly if it also turns at every corner it passes.
    angles_.assign({from, to});
    static constexpr Vector2 kCorners[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    for (const Vector2& corner : kCorners) {
        const Vector2 offset = corner - shape.center;
        // A corner fill is centred on one of these corners, and that one has no direction from the
        // centre.
        if (offset.sqrMagnitude() < kParallel) continue;
        float angle = std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
        while (angle > low) angle -= 360.f;
        // The angle now lies at or below `low`, so adding full turns visits each equivalent inside
        // the range. For a full clockwise circle from -90 to -450, the corner at 45 degrees is
        // entered as -315.
        for (angle += 360.f; angle < high; angle += 360.f)
            if (angle > low) angles_.push_back(angle);
    }
    // Neighbouring angles form the triangles below, so they must be in order; n angles give n - 1
    // triangles.
    std::sort(angles_.begin(), angles_.end());
    Use(texture);
    const Vertex center = At(toWorld, rect, shape.center, color);
    for (std::size_t i = 0; i + 1 < angles_.size(); ++i) {
        vertices_.insert(vertices_.end(),
                         {center, At(toWorld, rect, ExitPoint(shape.center, angles_[i]), color),
                          At(toWorld, rect, ExitPoint(shape.center, angles_[i + 1]), color)});
        batches_.back().count += 3;
    }
}

}  // namespace engine
