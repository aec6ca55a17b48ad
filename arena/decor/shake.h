// Shake: shakes its object for `duration` seconds of game time, the amplitude following `curve`
// over the normalised time; each frame the object stands at its rest point plus the amplitude
// times a random point inside the unit sphere. Set `start` or call `ShakeCam` to begin.
//
// The rest point is the local position noted when the shake begins, and the shake's end and
// `FinishShake` put the object back there in the same local space, so a moved or rotated parent
// never leaves the object displaced.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace game {

class Shake : public MonoBehaviour {
public:
    bool start = false;
    AnimationCurve curve = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    float duration = 0.5f;
    Vector3 startlocalPosition;

    void Start() override;
    void Update() override;

    void ShakeCam();
    void FinishShake();
    bool IsShaking() const { return shaking_; }

private:
    float elapsed_ = 0.f;
    bool shaking_ = false;
};

}  // namespace game
