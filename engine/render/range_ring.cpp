/*
 * Turns a closed loop of flat control points into a smooth world-space outline and caches it. The
 * setters mark the cache stale, and `outline` rebuilds it on demand when that mark is set or the
 * Transform's matrix has changed. Flat x and y become local x and z, so the ring lies in the
 * object's XZ plane.
 */
#include "engine/render/range_ring.h"

#include "engine/core/transform.h"

namespace engine {

namespace {
Vector2 CatmullRom(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p3,
                   float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 shape its tangents.
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}
}  // namespace

void RangeRing::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    dirty_ = true;
}

void RangeRing::Circle(float radius, int count) {
    count = Mathf::Max(count, 3);
    std::vector<Vector2> circle;
    circle.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        circle.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    SetPoints(std::move(circle));
}

void RangeRing::SetSamplesPerSegment(int samples) {
    samplesPerSegment_ = Mathf::Max(samples, 1);
    dirty_ = true;
}

const std::vector<Vector3>& RangeRing::outline() {
    if (dirty_ || transform()->localToWorldMatrix() != builtFor_) Rebuild();
    return outline_;
}

void RangeRing::Rebuild() {
    outline_.clear();
    // Recorded before the early return, so a ring with too few points is not rebuilt on each call.
    builtFor_ = transform()->localToWorldMatrix();
    dirty_ = false;
    const std::size_t count = points_.size();
    if (count < 3) return;
    for (std::size_t i = 0; i < count; ++i) {
        // Indices wrap to close the loop; adding `count` first keeps the unsigned index from
        // underflowing, so i = 0 of 8 gives 7.
        const Vector2& p0 = points_[(i + count - 1) % count];
        const Vector2& p1 = points_[i];
        const Vector2& p2 = points_[(i + 1) % count];
        const Vector2& p3 = points_[(i + 2) % count];
        for (int s = 0; s < samplesPerSegment_; ++s) {
            // t stops short of 1 because the next segment starts there: 4 samples give 0, 0.25,
            // 0.5 and 0.75.
            const float t = static_cast<float>(s) / static_cast<float>(samplesPerSegment_);
            const Vector2 flat = CatmullRom(p0, p1, p2, p3, t);
            outline_.push_back(builtFor_.MultiplyPoint3x4(Vector3(flat.x, 0.f, flat.y)));
        }
    }
}

Bounds RangeRing::bounds() const {
    std::vector<Vector3> corners;
    corners.reserve(points_.size());
    for (const Vector2& point : points_)
        corners.push_back(transform()->TransformPoint(Vector3(point.x, 0.f, point.y)));
    return BoundsOfPoints(corners);
}

}  // namespace engine
