/*
 * Ages, expires and appends trail points, and bounds the ones still alive. Points are appended at
 * the back, so the newest is always last.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

void TrailRenderer::Simulate(float deltaTime) {
    for (Point& point : points_) point.age += deltaTime;
    std::erase_if(points_, [this](const Point& point) { return point.age > time; });
    // Checked after ageing, so a trail that stops emitting still fades out.
    if (!emitting) return;
    const Vector3 head = transform()->position();
    const float minSqr = minVertexDistance * minVertexDistance;
    // Compares squared lengths to avoid a square root; an empty trail takes its first point
    // unconditionally.
    if (points_.empty() || (head - points_.back().position).sqrMagnitude() >= minSqr)
        points_.push_back({head, 0.f});
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Bounds(transform()->position(), Vector3::zero);
    Bounds result(points_.front().position, Vector3::zero);
    for (const Point& point : points_) result.Encapsulate(point.position);
    return result;
}

}  // namespace engine
