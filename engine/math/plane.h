// Infinite plane: Dot(normal, p) + distance == 0 for points p on it (normal is unit).
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    Plane() = default;
    /// Plane through inPoint with normal inNormal (normalised).
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    /// Plane with normal inNormal (normalised) and distance d.
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    /// Plane through three points, normal = Cross(b - a, c - a) normalised (clockwise front).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

    /// Signed distance: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(const Vector3& p) const {
        return Vector3::Dot(normal, p) + distance;
    }
    constexpr bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const {
        const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& p) const {
        return p - normal * GetDistanceToPoint(p);
    }
    constexpr Plane flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }
    constexpr void Flip() { *this = flipped(); }

    /// Distance along the ray to the plane in `enter`. Returns false when the ray is parallel
    /// (enter = 0) or points away (enter is then the negative distance behind the origin).
    bool Raycast(const Ray& ray, float& enter) const {
        const float vdot = Vector3::Dot(ray.direction, normal);
        const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }
};

}  // namespace engine
