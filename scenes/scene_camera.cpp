#include "scenes/scene_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_registry.h"

namespace scenes {

engine::Camera* MakeMainCamera(const engine::Vector3& position, const engine::Vector3& target,
                               const engine::Color& background) {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform()->SetPosition(position);
    object->transform()->LookAt(target);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    camera->fieldOfView = 50.f;
    return camera;
}

void MakeSun(engine::Camera& camera, bool shadows) {
    engine::GameObject* object = engine::GameObject::Create("Directional Light");
    // In the arena from behind the camera's left shoulder (the camera looks along +Z), so the
    // faces it sees are lit; the menu's shop preview and city are lit from across, as before.
    object->transform()->SetEulerAngles({50.f, shadows ? 150.f : 30.f, 0.f});
    auto* sun = object->AddComponent<engine::Light>();
    sun->intensity = 0.9f;
    // Soft, and not black: the sky fills them.
    sun->shadows = shadows ? engine::LightShadows::Soft : engine::LightShadows::None;
    sun->shadowStrength = 0.7f;
    engine::RenderSettings& settings = engine::RenderRegistry::Get().settings();
    // A bluish sky fill, so faces turned from the sun stay readable.
    settings.ambientLight = {0.42f, 0.45f, 0.5f, 1.f};
    settings.skyTopColor = {0.25f, 0.52f, 0.9f, 1.f};
    settings.skyHorizonColor = {0.78f, 0.9f, 0.98f, 1.f};
    settings.skyBottomColor = {0.55f, 0.7f, 0.82f, 1.f};
    camera.clearFlags = engine::CameraClearFlags::Skybox;
}

}  // namespace scenes
