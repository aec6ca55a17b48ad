// Converter: camera, screen and transform conversions shared by the arena code.
//
// All calls are stateless. A world scale that is 0 on some axis can't be reached by any local
// scale; such an axis is left at local scale 1 instead of becoming infinite.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

class Converter {
public:
    /// True when the point projects strictly inside the viewport and lies in front of the camera.
    static bool OnScreen(const Camera& camera, const Vector3& position);
    /// Gives `transform` the world (lossy) scale `scale` under its current parents.
    static void SetGlobalScale(Transform& transform, const Vector3& scale);
    /// The local scale that `SetGlobalScale` would set. Leaves the local scale at one: callers that
    /// only want the answer restore it themselves.
    static Vector3 GetGloballocalScale(Transform& transform, const Vector3& scale);
    /// Unsigned angle in degrees between the way to `nextPosition` and the transform's forward.
    static float CalculateAngle(const Transform& transform, const Vector3& nextPosition);
    /// Sorts `hits` nearest first by the distance from each hit point to `reference`, and returns
    /// the nearest hit's transform (nullptr for no hits).
    static Transform* SortListToClosestDistance(std::vector<RaycastHit>& hits,
                                                const Transform& reference);
};

}  // namespace game
