#include "arena/decor/fuse_bomb.h"

#include <algorithm>
#include <vector>

#include "arena/actors/actor.h"
#include "arena/pickups/block.h"

#include "arena/match/particle_manager.h"
#include "engine/core/objects.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"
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

void FuseBomb::PushOut(Actor& fighter, const Vector3& centre) const {
    Vector3 away = fighter.transform()->position() - centre;
    away.y = 0.f;
    const float distance = away.magnitude();
    const Vector3 dir = distance > 0.f ? away / distance : Vector3::forward;
    fighter.Shove(dir * std::max(radius - distance, 0.f));
}

void FuseBomb::Explode() {
    const Vector3 centre = transform()->position();
    if (ParticleManager* effects = ParticleManager::Singleton())
        effects->SpawnParticle(ParticleType::FuseBomb, centre, kEffectSeconds);
    std::vector<Actor*> pushed;
    for (engine::Collider* hit : Physics::OverlapSphere(centre, radius)) {
        auto* brick = hit->GetComponent<Block>();
        Actor* fighter = brick == nullptr ? hit->GetComponentInParent<Actor>() : nullptr;
        if (fighter != nullptr) {
            // A fighter moves by its controller or agent, not by a body: it is slid out of the
            // blast, once however many of its colliders are inside.
            if (std::find(pushed.begin(), pushed.end(), fighter) == pushed.end()) {
                pushed.push_back(fighter);
                PushOut(*fighter, centre);
            }
            continue;
        }
        // A brick lying on the ground is held kinematic: it is let fall free to be thrown.
        if (brick != nullptr && brick->gameObject()->layer == LayerMask::NameToLayer("Stones"))
            brick->Loosen();
        if (engine::Rigidbody* body = hit->attachedRigidbody())
            body->AddExplosionForce(powerForce, centre, radius, kUpwardLift);
    }
    // The glow must not outlive the material it animates.
    glow_.Kill();
    Destroy(gameObject());
}

}  // namespace game
