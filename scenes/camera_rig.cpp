/*
 * Puts a blending brain on the given main camera and creates two more objects: the virtual camera,
 * with its noise and shake, and the manager that refers to it. The manager gets its own copy of
 * the distance table, whose first entry is also the camera's starting distance.
 */
#include "scenes/camera_rig.h"

#include "arena/camera_input/camera_manager.h"
#include "arena/camera_input/kamerin_shake.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr float kBlendSeconds = 1.5f;

engine::NoiseProfile Rumble() {
    engine::NoiseProfile noise;
    noise.positionAmplitude = {0.12f, 0.12f, 0.05f};
    noise.rotationAmplitude = {0.4f, 0.4f, 0.2f};
    noise.frequency = 9.f;
    return noise;
}

}  // namespace

game::CameraManager* CameraRig::Build(engine::Camera& main) {
    main.gameObject()->AddComponent<engine::CameraBrain>()->defaultBlendTime = kBlendSeconds;

    GameObject* body = GameObject::Create("GamePlayCamera");
    body->transform()->SetEulerAngles({kPitch, 0.f, 0.f});
    auto* camera = body->AddComponent<engine::VirtualCamera>();
    // Copied once from the main camera so the view angle does not jump when the virtual camera
    // takes over; later changes to the main camera are not followed.
    camera->lens.fieldOfView = main.fieldOfView;
    camera->cameraDistance = kDistances[0];
    camera->damping = {0.4f, 0.4f, 0.6f};
    camera->noise = Rumble();
    body->AddComponent<game::KamerinShake>();
    // The match set-up switches it on just before the kick-off.
    body->SetActive(false);

    auto* manager = GameObject::Create("CameraManager")->AddComponent<game::CameraManager>();
    manager->GamePlayCamera = camera;
    manager->cameraDistances.assign(kDistances.begin(), kDistances.end());
    return manager;
}

}  // namespace scenes
