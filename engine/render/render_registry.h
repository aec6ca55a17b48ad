// RenderRegistry: the per-engine list of everything a front end draws, and the camera rig's tick.
//
// Components add themselves in OnEnable and remove themselves in OnDisable, so the lists hold
// exactly the enabled components of active objects, in enabling order, and a front end draws
// without searching the scene. List references stay valid for the engine's life; their contents
// change only when a component is enabled or disabled (never during the rig's tick).
//
// In FramePhase::LateUpdate (after every LateUpdate) it updates the enabled virtual cameras, then
// lets each camera brain place its camera, then advances the simulated renderers (particles,
// trails, lightning) by the scaled frame time.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render_settings.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;
class Renderer;
class Light;
class Outline;
class OffScreenIndicator;

class RenderRegistry final : public EngineService {
public:
    explicit RenderRegistry(Engine& engine);
    ~RenderRegistry() override;
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;

    /// The running engine's registry (made on first use).
    static RenderRegistry& Get() { return Engine::Instance().Service<RenderRegistry>(); }

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<VirtualCamera*>& virtualCameras() const { return virtualCameras_; }
    const std::vector<CameraBrain*>& brains() const { return brains_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Outline*>& outlines() const { return outlines_; }
    const std::vector<OffScreenIndicator*>& offScreenIndicators() const { return indicators_; }
    RenderSettings& settings() { return settings_; }

    /// The first enabled camera tagged "MainCamera". Cached; the cache is dropped when a camera is
    /// enabled or disabled and re-checked against the cached camera's tag on every call.
    Camera* mainCamera();

    /// The live virtual camera for a camera drawing `cullingMask`: the enabled one on a drawn layer
    /// with the highest priority, the most recently enabled among equals (the list is in enabling
    /// order). nullptr when none.
    VirtualCamera* LiveVirtualCamera(uint32_t cullingMask) const;

    template <typename T>
    void Add(T* component) {
        ListFor<T>().push_back(component);
        if constexpr (std::is_same_v<T, Camera>) mainCamera_ = nullptr;
    }
    template <typename T>
    void Remove(T* component) {
        std::erase(ListFor<T>(), component);
        if constexpr (std::is_same_v<T, Camera>) mainCamera_ = nullptr;
    }
    /// Renderers that advance every frame (Renderer::Simulate).
    void AddSimulated(Renderer* renderer) { simulated_.push_back(renderer); }
    void RemoveSimulated(Renderer* renderer) { std::erase(simulated_, renderer); }

private:
    template <typename T>
    auto& ListFor() {
        if constexpr (std::is_base_of_v<Renderer, T>)
            return renderers_;
        else if constexpr (std::is_same_v<T, Camera>)
            return cameras_;
        else if constexpr (std::is_same_v<T, VirtualCamera>)
            return virtualCameras_;
        else if constexpr (std::is_same_v<T, CameraBrain>)
            return brains_;
        else if constexpr (std::is_same_v<T, Light>)
            return lights_;
        else if constexpr (std::is_same_v<T, Outline>)
            return outlines_;
        else {
            static_assert(std::is_same_v<T, OffScreenIndicator>, "not a registered render type");
            return indicators_;
        }
    }
    void Tick();

    Engine& engine_;
    int hook_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> virtualCameras_;
    std::vector<CameraBrain*> brains_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> simulated_;
    std::vector<Light*> lights_;
    std::vector<Outline*> outlines_;
    std::vector<OffScreenIndicator*> indicators_;
    Camera* mainCamera_ = nullptr;
    RenderSettings settings_;
};

}  // namespace engine
