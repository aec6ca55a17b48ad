// CapsuleCollider: a capsule of total `height` (caps included) and `radius` around `center`, its
// axis along local X, Y or Z (`direction` 0, 1, 2). The height follows the scale along the axis,
// the radius the larger of the two other scale components. A height below twice the radius gives
// a sphere.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    /// 0 = X, 1 = Y, 2 = Z; other values are ignored.
    int direction() const { return direction_; }
    void SetDirection(int axis);
    Vector3 ClosestPoint(const Vector3& position) const override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

private:
    struct Scaled {
        float radius;
        float halfSegment;  // half the distance between the two cap centres
    };
    Scaled ScaledSize(const Vector3& scale) const;

    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace engine
