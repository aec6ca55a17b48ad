// CameraBrain: put it on the object of a real Camera to let virtual cameras drive it.
//
// In the rig's tick (FramePhase::LateUpdate, after every LateUpdate and after the virtual cameras
// updated) it picks the live virtual camera for its camera's culling mask and copies that camera's
// state (pose and lens) onto the Transform and the Camera. When the live virtual camera changes it
// blends from the outgoing one (which keeps moving if still enabled) to the new one with an ease
// in-out over `defaultBlendTime` scaled seconds; 0 cuts. A change during a blend starts a new
// blend from the camera's current state. With no live virtual camera the camera is left alone,
// and the next one to go live cuts in. Without a Camera on its object the brain does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/camera_state.h"
#include "engine/render/virtual_camera.h"

namespace engine {

class CameraBrain : public Behaviour {
public:
    float defaultBlendTime = 2.f;  ///< scaled seconds; <= 0 cuts

    /// The live virtual camera, or nullptr.
    VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
    bool isBlending() const { return blend_.active; }
    /// Eased weight of the new camera in the current blend (1 when not blending).
    float blendWeight() const;

    /// Places the camera for this frame. Called by the rig.
    void UpdateRig(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Blend {
        Ref<VirtualCamera> from;  // empty: blend from `fromState` as it was at the switch
        CameraState fromState;
        float elapsed = 0.f;
        float duration = 0.f;
        bool active = false;
    };

    void SwitchTo(VirtualCamera* next, const Camera& camera);
    CameraState BlendedState(float deltaTime);
    void Apply(const CameraState& state, Camera& camera) const;
    static CameraState CurrentState(const Camera& camera);

    Ref<VirtualCamera> live_;
    Ref<Camera> camera_;
    Blend blend_;
};

}  // namespace engine
