// VirtualCamera: a camera pose the rig can hand to the real camera (through its CameraBrain).
//
// Each frame, in the rig's tick after every LateUpdate, an enabled virtual camera computes its
// state:
//   body  with `Follow`: it sits `cameraDistance` behind the follow point (the target plus
//         `trackedObjectOffset`, world units) along its own back axis, reaching that spot with the
//         per-axis `damping` (seconds to cover 99% of the way, in its own axes; 0 is rigid). The
//         first frame after it is enabled it snaps. Without `Follow` it stays where it is. With a
//         `LookAt` too, the back axis is the one it had when it snapped: the aim turns it while
//         the body lags, and it settles back, rather than the turn carrying the body around.
//   aim   with `LookAt`: it turns to face the target plus `lookAtOffset`. Without it, the rotation
//         of its Transform is kept.
//   noise the profile, scaled by `amplitudeGain` and sped up by `frequencyGain`, shakes the state
//         (not the Transform); the noise offsets come from the engine Random at Awake, so runs are
//         repeatable under a seed.
// The body and aim write the Transform, so the pose can be read there too.
//
// The live virtual camera of a brain is the enabled one on a layer its camera draws with the
// highest `priority`; among equals, the one enabled most recently.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera_state.h"
#include "engine/render/noise_profile.h"

namespace engine {

class VirtualCamera : public Behaviour {
public:
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    int priority = 10;
    LensSettings lens;

    float cameraDistance = 10.f;     ///< world units behind the follow point
    Vector3 trackedObjectOffset;     ///< world units, added to the follow target's position
    Vector3 damping{1.f, 1.f, 1.f};  ///< seconds, per camera axis (x right, y up, z forward)
    Vector3 lookAtOffset;            ///< world units, added to the look-at target's position

    NoiseProfile noise;
    float amplitudeGain = 1.f;
    float frequencyGain = 1.f;

    /// The pose and lens with noise, as of the last rig tick (or the Transform before the first).
    const CameraState& state() const { return state_; }

    /// Advances the body, aim and noise by `deltaTime` scaled seconds. Called by the rig.
    void UpdateState(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 BodyPosition(const Quaternion& rotation, float deltaTime) const;
    Quaternion AimRotation(const Vector3& position, const Quaternion& current) const;
    void ApplyNoise(float deltaTime);

    CameraState state_;
    Quaternion bodyRotation_;  // the back axis the body keeps under a LookAt, taken at the snap
    Vector3 noiseOffsets_[2];  // position, rotation: a phase per axis
    float noiseTime_ = 0.f;
    bool snap_ = true;
};

}  // namespace engine
