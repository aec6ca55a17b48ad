/*
 * Sets the camera's noise gain when a shake starts and lowers it each frame according to the time
 * left.
 */
#include "arena/camera_input/kamerin_shake.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace game {

void KamerinShake::Awake() {
    Instance = this;
    camera_ = GetComponent<VirtualCamera>();
    SetAmplitude(0.f);
}

void KamerinShake::SetAmplitude(float amplitude) {
    if (camera_) camera_->amplitudeGain = amplitude;
}

void KamerinShake::ShakeCamera(float intensity, float time) {
    SetAmplitude(intensity);
    startingIntensity = intensity;
    shakeTimerTotal = time;
    shakeTimer = time;
}

void KamerinShake::Update() {
    if (shakeTimer <= 0.f) return;
    shakeTimer -= Time::deltaTime();
    // With 0.06 s left of 0.15 s, `done` is 0.6 and an intensity of 2.4 is down to 0.96. The last
    // step can take the timer below 0; the cap then lands the gain on 0.
    const float done = shakeTimerTotal > 0.f ? 1.f - shakeTimer / shakeTimerTotal : 1.f;
    SetAmplitude(Mathf::Lerp(startingIntensity, 0.f, std::min(done, 1.f)));
}

void KamerinShake::Hit() {
    if (KamerinShake* shake = Instance.Get()) shake->ShakeCamera(kHitIntensity, kHitSeconds);
}

}  // namespace game
