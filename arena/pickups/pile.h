// Pile: one brick pile of the level, a child of `Level.PileRig`. Its sphere gathers the bricks
// lying inside it; `positions` are where refills create its bricks.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"

namespace game {

class Pile : public MonoBehaviour {
public:
    LayerMask BlockLayer;
    Ref<SphereCollider> collider;
    /// World positions of the pile's bricks, one per brick.
    std::vector<Vector3> positions;

    /// Makes every non-trigger collider on `BlockLayer` inside the sphere a child of the pile;
    /// returns how many.
    int GetBlocks();
    /// Level design: records where the pile's bricks lie now, in child order, as its refill
    /// spots; a pile without bricks is hidden instead.
    void GetPositions();
};

}  // namespace game
