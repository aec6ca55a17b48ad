#include "scenes/scene_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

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
    object->transform()->SetEulerAngles({50.f, -30.f, 0.f});
    object->AddComponent<engine::Light>()->intensity = 1.1f;
}

}  // namespace scenes
