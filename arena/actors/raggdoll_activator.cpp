/*
 * Awake prepares the bone bodies and finds the animator; EnableRagdoll then records the pose,
 * frees the bones, swaps the colliders and raises OnDeath. The pose has to be read first, while
 * the bones are still where the animation put them. DisableCollisions is a separate step that
 * EnableRagdoll leaves to the caller.
 */
#include "arena/actors/raggdoll_activator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"

namespace game::Raggdoll {

void RaggdollActivator::Awake() {
    hips = transform();
    for (const Ref<Rigidbody>& bone : bones)
        if (bone) bone->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    rotations.assign(bones.size(), Quaternion::identity);
    animator = GetComponent<engine::Animator>();
}

void RaggdollActivator::RecordPose() {
    const Vector3 own = transform()->position();
    // Awake points hips at this same transform, so the height differs from the root's own only if
    // hips is reassigned later.
    hipsPosition = {own.x, hips ? hips->position().y : own.y, own.z};
    rotations.resize(bones.size(), Quaternion::identity);
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i]) rotations[i] = bones[i]->transform()->rotation();
}

void RaggdollActivator::EnableRagdoll() {
    RecordPose();
    activateRagdoll = true;
    for (const Ref<Rigidbody>& bone : bones) {
        // Only kinematic bones are freed and brought to rest; one that is already dynamic keeps
        // its velocity.
        if (!bone || !bone->isKinematic()) continue;
        bone->SetIsKinematic(false);
        bone->SetVelocity(Vector3::zero);
        bone->SetAngularVelocity(Vector3::zero);
    }
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->SetEnabled(true);
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
    if (animator)
        StartCoroutine(DisableAnimator());
    else
        Debug::LogWarning("There's no Animator component assigned.");
    OnDeath.Invoke(transform());
}

Routine RaggdollActivator::DisableAnimator() {
    co_await WaitForSeconds(0.f);
    // The animator is tested again because it may have been destroyed during the wait.
    if (animator) animator->SetEnabled(false);
}

void RaggdollActivator::DisableCollisions() {
    const int deadLayer = engine::LayerMask::NameToLayer("DeadAI");
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->gameObject()->layer = deadLayer;
}

}  // namespace game::Raggdoll
