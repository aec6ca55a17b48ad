/*
 * Hooks a camera and renderer pass into the late-update phase, and picks the main and the live
 * virtual camera from lists that components fill themselves. The pass reads the frame time once,
 * so each step advances by the same amount.
 */
#include "engine/render/render_registry.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera.h"

namespace engine {

RenderRegistry::RenderRegistry(Engine& engine)
    : engine_(engine), hook_(engine.AddHook(FramePhase::LateUpdate, [this] { Tick(); })) {}

RenderRegistry::~RenderRegistry() {
    // The hook's lambda captures this, so it must not outlive the registry.
    engine_.RemoveHook(hook_);
}

Camera* RenderRegistry::mainCamera() {
    // The tag is checked again because it can change while the camera stays enabled.
    if (mainCamera_ != nullptr && mainCamera_->CompareTag(Camera::kMainCameraTag))
        return mainCamera_;
    mainCamera_ = nullptr;
    for (Camera* camera : cameras_)
        if (camera->CompareTag(Camera::kMainCameraTag)) return mainCamera_ = camera;
    return nullptr;
}

VirtualCamera* RenderRegistry::LiveVirtualCamera(uint32_t cullingMask) const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : virtualCameras_) {
        // Masking keeps the shift within 32 bits: layer 5 gives 32, and layer 33 wraps to layer
        // 1's bit.
        const uint32_t layerBit = 1u << (camera->gameObject()->layer & 31);
        if ((cullingMask & layerBit) == 0) continue;
        // With >=, a later camera wins a tie: priorities 10, 20, 20 pick the third.
        if (best == nullptr || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void RenderRegistry::Tick() {
    const float deltaTime = Time::deltaTime();
    for (VirtualCamera* camera : virtualCameras_)
        Guarded(*camera, [&] { camera->UpdateState(deltaTime); });
    for (CameraBrain* brain : brains_) Guarded(*brain, [&] { brain->UpdateRig(deltaTime); });
    for (Renderer* renderer : simulated_)
        Guarded(*renderer, [&] { renderer->Simulate(deltaTime); });
}

}  // namespace engine
