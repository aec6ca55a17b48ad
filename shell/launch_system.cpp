/*
 * Splits a flight into a rise to the peak and a fall to the target, then derives the velocity from
 * the two times. The short overload supplies the cached physics gravity.
 */
#include "shell/launch_system.h"

#include <cmath>

#include "engine/physics/physics.h"

namespace game {

Vector3 LaunchSystem::Gravity() {
    // The function-local static is read once, so later changes to the physics gravity don't reach
    // these calculations.
    static const Vector3 gravity = engine::Physics::gravity();
    return gravity;
}

std::optional<LaunchSystem::LaunchData> LaunchSystem::CalculateLaunchData(const Transform& target,
                                                                          const Transform& body,
                                                                          float h) {
    return CalculateLaunchData(target, body, h, Gravity().y);
}

std::optional<LaunchSystem::LaunchData> LaunchSystem::CalculateLaunchData(const Transform& target,
                                                                          const Transform& body,
                                                                          float h, float gravity) {
    if (gravity == 0.f) return std::nullopt;
    const Vector3 delta = target.position() - body.position();
    const float rise = -2.f * h / gravity;
    const float fall = 2.f * (delta.y - h) / gravity;
    // The negated comparisons also reject NaN, which a plain "less than zero" test would let
    // through to the square roots.
    if (!(rise >= 0.f) || !(fall >= 0.f)) return std::nullopt;
    const float time = std::sqrt(rise) + std::sqrt(fall);
    if (!(time > 0.f) || !std::isfinite(time)) return std::nullopt;
    // The sign makes the launch oppose gravity. With gravity -10, h 5 and a target at equal
    // height, rise and fall are both 1, so time is 2 and up is 10.
    const float up = std::sqrt(-2.f * gravity * h) * -std::copysign(1.f, gravity);
    return LaunchData{{delta.x / time, up, delta.z / time}, time};
}

}  // namespace game
