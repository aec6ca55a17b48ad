// SetPolygonCollider3D: a one-off set-up step: gives its object a 2D polygon collider whose points
// are the (x, y) of its skinned model's vertices, then removes itself.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {

class SetPolygonCollider3D : public MonoBehaviour {
public:
    Ref<SkinnedMeshRenderer> polymesh;
    Ref<PolygonCollider2D> poly2d;
    std::vector<Vector3> vertices;
    std::vector<Vector2> vertices2d;

    void Start() override;
};

}  // namespace game
