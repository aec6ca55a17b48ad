// SphereCollider: a sphere of `radius` (local units) around `center`. Scaled by the largest
// component of the lossy scale, so a sphere stays a sphere.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    /// Negative values are taken as 0.
    void SetRadius(float value);
    Vector3 ClosestPoint(const Vector3& position) const override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
