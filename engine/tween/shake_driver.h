// ShakeDriver: shakes a vector value around where it started and brings it back at the end.
//
// At start it draws `vibrato` shake points per second of duration (1 to kMaxPoints) from the
// engine Random, so a shake repeats under the same seed. Each point turns away from the opposite
// of the previous one by up to `randomness` degrees (0 shakes along one line, 180 anywhere) and is
// scaled per axis by `strength`; with `fadeOut` the points shrink linearly towards the end. The
// value moves in straight lines from point to point. Made with a Linear ease.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/tween/tween_driver.h"

namespace engine {

class ShakeDriver final : public TweenDriver {
public:
    static constexpr int kMaxPoints = 1000;

    ShakeDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);

    void Begin(bool relative) override;
    void Apply(TweenSample sample) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 strength_;
    int count_;
    float randomness_;
    bool fadeOut_;
    Vector3 start_;
    std::vector<Vector3> offsets_;  // 0, the shake points, 0
};

}  // namespace engine
