// BlobShadow: a dark soft disc on the ground under a fighter, a castle or a stack, so the match
// (drawn without sun shadows) still shows where things stand. Looks only: no collider, no
// component the match reads.
#pragma once

#include "engine/core/transform.h"

namespace scenes {

class BlobShadow {
public:
    static constexpr int kRings = 6;
    /// Hangs a shadow of `radius` under `parent`, just above the floor at the parent's feet.
    static engine::Transform* Under(engine::Transform* parent, float radius);
};

}  // namespace scenes
