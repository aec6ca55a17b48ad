/*
 * Hands each effect request to a receiver that is looked up on every call. No receiver is cached
 * here, so they can be created after this object or replaced between calls.
 */
#include "scenes/power_up_fx.h"

#include "arena/actors/damage_heal_pop_up_manager.h"
#include "arena/camera_input/camera_manager.h"
#include "arena/camera_input/kamerin_shake.h"
#include "arena/match/particle_manager.h"
#include "engine/core/game_object.h"

namespace scenes {

void PowerUpFx::Awake() {
    // The last component to wake takes the slot.
    singleton = this;
}

// The effect is requested in world space even when a parent is given.
void PowerUpFx::SpawnParticle(game::ParticleType type, const engine::Vector3& at,
                              engine::Transform* parent) {
    if (game::ParticleManager* effects = game::ParticleManager::Singleton())
        effects->SpawnParticle(type, at, parent, game::Space::World);
}

void PowerUpFx::HealPopUp(int amount, const engine::Vector3& at) {
    if (game::DamageHealPopUpManager* texts = game::DamageHealPopUpManager::Singleton())
        texts->HealPopUp(at, static_cast<float>(amount), nullptr);
}

void PowerUpFx::SetCameraDistance(float distance) {
    if (game::CameraManager* camera = game::CameraManager::Singleton())
        camera->SetCameraDistance(distance);
}

// Without an argument the choice of distance is left to the camera manager.
void PowerUpFx::SetCameraDistance() {
    if (game::CameraManager* camera = game::CameraManager::Singleton()) camera->SetCameraDistance();
}

void PowerUpFx::ShakeCamera(float intensity, float time) {
    if (game::KamerinShake* shake = game::KamerinShake::Instance.Get())
        shake->ShakeCamera(intensity, time);
}

PowerUpFx* PowerUpFx::Make() {
    return engine::GameObject::Create("PowerUpFx")->AddComponent<PowerUpFx>();
}

}  // namespace scenes
