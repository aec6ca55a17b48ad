// PunchDriver: kicks a vector value by `punch` and lets it spring back to where it started.
//
// Over the tween the value swings `vibrato` half-cycles per second of duration (at least one), the
// swing shrinking linearly to nothing at the end, so the value always ends where it started.
// `elasticity` in [0, 1] scales the swings back past the start: 0 never crosses it, 1 swings as far
// back as forward. Made with a Linear ease; another ease warps the time of the swing.
#pragma once

#include <functional>

#include "engine/math/vector3.h"
#include "engine/tween/tween_driver.h"

namespace engine {

class PunchDriver final : public TweenDriver {
public:
    PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                float duration, int vibrato, float elasticity);

    void Begin(bool relative) override;
    void Apply(TweenSample sample) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_;
    float halfCycles_;
    float elasticity_;
    Vector3 start_;
};

}  // namespace engine
