// KamerinShake: the short shake of the gameplay camera on hits. It sits on the gameplay virtual
// camera's object and drives that camera's noise amplitude: `ShakeCamera(intensity, time)` starts
// it at `intensity` and it fades linearly to 0 over `time` seconds of scaled time. A new shake
// replaces a running one.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/virtual_camera.h"

namespace game {

class KamerinShake : public MonoBehaviour {
public:
    /// What the hits, the dropped stack and the meteor shower pass.
    static constexpr float kHitIntensity = 2.4f;
    static constexpr float kHitSeconds = 0.15f;

    static inline SingletonSlot<KamerinShake> Instance;

    float shakeTimer = 0.f;
    float shakeTimerTotal = 0.f;
    float startingIntensity = 0.f;

    void Awake() override;
    void Update() override;

    void ShakeCamera(float intensity, float time);
    /// Shakes the live gameplay camera, when there is one.
    static void Hit();

private:
    void SetAmplitude(float amplitude);

    Ref<VirtualCamera> camera_;
};

}  // namespace game
