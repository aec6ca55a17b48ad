#include "engine/render/camera_brain.h"

#include "engine/core/game_object.h"
#include "engine/render/render_registry.h"

namespace engine {

namespace {
// Frame times summed in floats fall a hair short of the blend time; don't let that cost a frame.
constexpr float kBlendEndSlack = 1e-4f;
}  // namespace

void CameraBrain::OnEnable() {
    RenderRegistry::Get().Add(this);
}

void CameraBrain::OnDisable() {
    RenderRegistry::Get().Remove(this);
}

float CameraBrain::blendWeight() const {
    if (!blend_.active) return 1.f;
    return Mathf::SmoothStep(0.f, 1.f, blend_.elapsed / blend_.duration);
}

void CameraBrain::UpdateRig(float deltaTime) {
    if (!camera_) camera_ = GetComponent<Camera>();
    Camera* camera = camera_.Get();
    if (camera == nullptr) return;
    VirtualCamera* next = RenderRegistry::Get().LiveVirtualCamera(camera->cullingMask);
    if (next == nullptr) {
        live_.Reset();
        blend_.active = false;
        return;
    }
    if (next != live_.Get()) SwitchTo(next, *camera);
    Apply(BlendedState(deltaTime), *camera);
}

void CameraBrain::SwitchTo(VirtualCamera* next, const Camera& camera) {
    // A live camera destroyed since the last tick still counts as outgoing: blend from where the
    // camera is. After a frame without any live camera the new one cuts in.
    const bool hadLive = static_cast<bool>(live_.id());
    if (hadLive && defaultBlendTime > 0.f) {
        blend_.from = blend_.active ? Ref<VirtualCamera>() : live_;
        blend_.fromState = CurrentState(camera);
        blend_.elapsed = 0.f;
        blend_.duration = defaultBlendTime;
        blend_.active = true;
    } else {
        blend_.active = false;
    }
    live_ = next;
}

CameraState CameraBrain::BlendedState(float deltaTime) {
    const CameraState& target = live_->state();
    if (!blend_.active) return target;
    blend_.elapsed += deltaTime;
    if (blend_.elapsed >= blend_.duration - kBlendEndSlack) {
        blend_.active = false;
        return target;
    }
    if (const VirtualCamera* from = blend_.from.Get()) blend_.fromState = from->state();
    return CameraState::Lerp(blend_.fromState, target, blendWeight());
}

void CameraBrain::Apply(const CameraState& state, Camera& camera) const {
    camera.transform()->SetPositionAndRotation(state.position, state.rotation);
    camera.fieldOfView = state.lens.fieldOfView;
    camera.orthographicSize = state.lens.orthographicSize;
    camera.nearClipPlane = state.lens.nearClipPlane;
    camera.farClipPlane = state.lens.farClipPlane;
}

CameraState CameraBrain::CurrentState(const Camera& camera) {
    return {
        camera.transform()->position(),
        camera.transform()->rotation(),
        {camera.fieldOfView, camera.orthographicSize, camera.nearClipPlane, camera.farClipPlane}};
}

}  // namespace engine
