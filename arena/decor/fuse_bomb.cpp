/*
 * Runs the bomb's life as one coroutine: wait, arm, wait, explode. The blast comes about 4 s after
 * `Start` (1 + 3), and the glow tween lasts exactly as long as the second wait, so it nears its
 * full colour at the blast. The collider, the glow and `domb` are each optional.
 */
#include "arena/decor/fuse_bomb.h"

#include <vector>

#include "arena/match/particle_manager.h"
#include "engine/core/objects.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material_tweens.h"

namespace game {

void FuseBomb::Start() {
    StartCoroutine(Fuse());
}

void FuseBomb::Update() {
    if (ring) ring->transform()->SetForward(Vector3::up);
}

Routine FuseBomb::Fuse() {
    co_await WaitForSeconds(kArmDelay);
    Arm();
    co_await WaitForSeconds(kFuseSeconds);
    Explode();
}

void FuseBomb::Arm() {
    if (Collider) Collider->SetEnabled(true);
    // The size test keeps the slot index in range: slot 1 needs at least two materials, and a
    // renderer with fewer arms without a glow.
    if (MeshRenderer && static_cast<int>(MeshRenderer->materials().size()) > kGlowSlot)
        glow_ = MaterialTweens::Color(*MeshRenderer->materials()[kGlowSlot], "_EmissionColor",
                                      EmissionBlowColor, kFuseSeconds)
                    .SetLink(this);
    if (domb) domb->SetActive(true);
}

void FuseBomb::Explode() {
    const Vector3 centre = transform()->position();
    if (ParticleManager* effects = ParticleManager::Singleton())
        effects->SpawnParticle(ParticleType::FuseBomb, centre, kEffectSeconds);
    for (engine::Collider* hit : Physics::OverlapSphere(centre, radius)) {
        // Colliders with no rigidbody attached cannot be pushed and are passed over.
        if (engine::Rigidbody* body = hit->attachedRigidbody())
            body->AddExplosionForce(powerForce, centre, radius, kUpwardLift);
    }
    // The glow must not outlive the material it animates.
    glow_.Kill();
    Destroy(gameObject());
}

}  // namespace game
