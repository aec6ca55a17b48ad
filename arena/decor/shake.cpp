/*
 * Places the object afresh from a stored rest point each frame, so displacements never add up.
 * Setting `start` is a one-shot request: the next update clears it and begins the shake in that
 * same frame.
 */
#include "arena/decor/shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void Shake::Start() {
    startlocalPosition = transform()->localPosition();
}

void Shake::ShakeCam() {
    // A shake started over a running one keeps the first rest point.
    if (!shaking_) startlocalPosition = transform()->localPosition();
    // A repeated call during a shake restarts the full duration.
    elapsed_ = 0.f;
    shaking_ = true;
}

void Shake::Update() {
    if (start) {
        start = false;
        ShakeCam();
    }
    if (!shaking_) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ >= duration) {
        FinishShake();
        return;
    }
    // With the default curve and a duration of 0.5 s, 0.25 s in gives an amplitude of 0.5.
    const float amplitude = curve.Evaluate(duration > 0.f ? elapsed_ / duration : 1.f);
    transform()->SetLocalPosition(startlocalPosition + Random::insideUnitSphere() * amplitude);
}

void Shake::FinishShake() {
    shaking_ = false;
    transform()->SetLocalPosition(startlocalPosition);
}

}  // namespace game
