// LaunchSystem: the launch velocity that lobs a body over a peak onto a target under gravity.
#pragma once

#include <optional>

#include "common/prelude.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

class LaunchSystem {
public:
    struct LaunchData {
        Vector3 initialVelocity;
        float timeToTarget = 0.f;
    };

    /// The physics gravity when first asked for.
    static Vector3 Gravity();

    /// From `body`'s position over a peak `h` above it onto `target`, under `Gravity()`'s
    /// vertical pull.
    static std::optional<LaunchData> CalculateLaunchData(const Transform& target,
                                                         const Transform& body, float h);
    /// As above under the vertical gravity `gravity`. Empty when no such flight exists: no
    /// gravity, a peak on the wrong side of the start, or a target above the peak.
    static std::optional<LaunchData> CalculateLaunchData(const Transform& target,
                                                         const Transform& body, float h,
                                                         float gravity);
};

}  // namespace game
