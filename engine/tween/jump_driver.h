// JumpDriver: moves a point towards `end` along the tween's ease and adds `jumps` humps of height
// `power` on top (world Y up). Each hump rises OutQuad and falls InQuad, so a flat jump peaks at
// start.y + power halfway through each hump and lands exactly on `end`.
#pragma once

#include <functional>

#include "engine/math/vector3.h"
#include "engine/tween/tween_driver.h"

namespace engine {

class JumpDriver final : public TweenDriver {
public:
    /// `jumps` below 1 counts as 1.
    JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float power, int jumps);

    void Begin(bool relative) override;
    void Apply(TweenSample sample) override;
    /// The horizontal distance (speed-based jumps travel at ground speed).
    float Distance() const override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 end_;
    float power_;
    int jumps_;
    Vector3 start_;
    Vector3 change_;
};

}  // namespace engine
