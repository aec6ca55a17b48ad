// BoxCollider: an oriented box of `size` (full edge lengths, local units) around `center`.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    /// Negative components are taken as their absolute value.
    void SetSize(const Vector3& value);
    Vector3 ClosestPoint(const Vector3& position) const override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

private:
    Vector3 HalfExtents(const Vector3& scale) const;

    Vector3 size_{1, 1, 1};
};

}  // namespace engine
