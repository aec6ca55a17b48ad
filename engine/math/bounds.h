// Axis-aligned bounding box stored as centre and extents (half the size).
#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// From centre and full size.
    constexpr Bounds(const Vector3& center_, const Vector3& size_)
        : center(center_), extents(size_ * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(const Vector3& s) { extents = s * 0.5f; }
    constexpr void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }

    /// Grows to include the point.
    constexpr void Encapsulate(const Vector3& p) {
        SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
    }
    /// Grows to include the other box.
    constexpr void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
    }
    /// Grows the size by `amount` on every axis (extents by half of it).
    constexpr void Expand(float amount) {
        const float h = amount * 0.5f;
        extents += Vector3(h, h, h);
    }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    /// Inclusive of the faces.
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z &&
               p.z <= mx.z;
    }
    /// True when the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& b) const {
        const Vector3 mn = min(), mx = max(), bmn = b.min(), bmx = b.max();
        return mn.x <= bmx.x && mx.x >= bmn.x && mn.y <= bmx.y && mx.y >= bmn.y && mn.z <= bmx.z &&
               mx.z >= bmn.z;
    }
    /// The point of the box nearest to p (p itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& p) const {
        const Vector3 mn = min(), mx = max();
        return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y),
                Mathf::Clamp(p.z, mn.z, mx.z)};
    }
    constexpr float SqrDistance(const Vector3& p) const {
        return (ClosestPoint(p) - p).sqrMagnitude();
    }

    /// Slab test. On a hit, distance is how far along the ray the box is entered (0 when the
    /// origin is inside). Returns false when the ray misses or the box is behind it.
    bool IntersectRay(const Ray& ray, float& distance) const {
        const Vector3 mn = min(), mx = max();
        float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
        for (int i = 0; i < 3; ++i) {
            const float o = ray.origin[i], d = ray.direction[i];
            if (Mathf::Abs(d) < 1e-12f) {
                if (o < mn[i] || o > mx[i]) return false;
                continue;
            }
            const float inv = 1.0f / d;
            float t0 = (mn[i] - o) * inv, t1 = (mx[i] - o) * inv;
            if (t0 > t1) {
                const float tmp = t0;
                t0 = t1;
                t1 = tmp;
            }
            tmin = Mathf::Max(tmin, t0);
            tmax = Mathf::Min(tmax, t1);
            if (tmin > tmax) return false;
        }
        if (tmax < 0.0f) return false;
        distance = Mathf::Max(tmin, 0.0f);
        return true;
    }
    bool IntersectRay(const Ray& ray) const {
        float d = 0.0f;
        return IntersectRay(ray, d);
    }
};

/// Approximate, like Vector3.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
