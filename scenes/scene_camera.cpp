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

void MakeSun() {
    engine::GameObject* object = engine::GameObject::Create("Directional Light");
    // From behind the arena camera's left shoulder, so the faces it sees are lit.
    object->transform()->SetEulerAngles({50.f, 150.f, 0.f});
    object->AddComponent<engine::Light>()->intensity = 0.9f;
    // A bluish sky fill, so faces turned from the sun stay readable.
    engine::RenderRegistry::Get().settings().ambientLight = {0.42f, 0.45f, 0.5f, 1.f};
}

}  // namespace scenes
