/*
 * Carries a brick through collecting, flight, rest and pooling. The body's kinematic flag drives
 * the flight: `Loosen` clears it, `FixedUpdate` watches the body until it sleeps or drops too far,
 * and `MakeGroundBrick` sets it again. A castle hit and a lost brick both end in `ReturnToPool`;
 * the deactivation runs `OnDisable`, which resets the thrower link, tweens, layer and ground list.
 */
#include "arena/pickups/block.h"

#include <algorithm>
#include <vector>

#include "arena/actors/hero.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/match/particle_manager.h"
#include "arena/pickups/brick_target.h"
#include "common/cohort_flags.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/simple_block_pool.h"

namespace game {

// Stores the level but lists nothing; `OnDisable` uses the reference to take the brick off the
// ground list.
void Block::JoinLevel(Level* level) {
    level_ = level;
}

void Block::Collect(Vector3 TargetMove, Color color, float /*height*/, Actor* ACTOR) {
    tween.Kill();
    tween =
        TransformTweens::LocalJump(transform(), TargetMove, kCollectJumpPower, 1, kCollectSeconds)
            .OnComplete([self = Ref<Block>(this)] {
                // The brick may be gone when the jump ends, hence the checked reference. The scale
                // is set on landing, not during the jump.
                if (self) self->transform()->SetLocalScale(kStackScale);
            });
    TransformTweens::LocalRotate(transform(), Vector3::zero, kCollectSeconds);
    if (CohortFlags::IsOn(AB::Meta) || CohortFlags::IsOn(AB::MetaRanking))
        Paint(color);
    else if (Material* own = renderer ? renderer->material() : nullptr)
        own->SetColor(color);
    // Listeners are dropped after the call, so a reused brick does not notify those of its
    // previous collection.
    _OnCollect.Invoke(ACTOR);
    _OnCollect.Clear();
}

void Block::Paint(const Color& color) {
    Material* own = renderer ? renderer->material() : nullptr;
    if (own == nullptr) return;
    GameManager* gameManager = GameManager::Singleton();
    // The copy must come before the tint, since it would overwrite the colour.
    if (gameManager != nullptr && gameManager->BlockMaterialClear)
        own->CopyPropertiesFromMaterial(*gameManager->BlockMaterialClear);
    own->SetColor(color);
}

void Block::SetBackToLevelMat() {
    isBelongToHero = false;
    GameManager* gameManager = GameManager::Singleton();
    if (renderer && gameManager != nullptr && gameManager->CopiedLevelMat)
        renderer->SetSharedMaterial(gameManager->CopiedLevelMat);
}

void Block::MakeGroundBrick() {
    gameObject()->layer = LayerMask::NameToLayer("Stones");
    if (rb) rb->SetIsKinematic(true);
    if (collider) collider->SetEnabled(true);
}

void Block::KillTweens() {
    tween.Kill();
    ThrowTween.Kill();
    // Catches motions on the transform whose handles are not kept, such as the rotation started by
    // `Collect`.
    Tweens::Kill(transform());
}

void Block::ReturnToPool() {
    KillTweens();
    SimpleBlockPool::Despawn(gameObject());
    if (rb) rb->SetIsKinematic(true);
}

void Block::FixedUpdate() {
    // Ground and carried bricks are kinematic and stop here; the rest concerns loose bricks.
    if (!rb || rb->isKinematic()) return;
    if (rb->IsSleeping())
        MakeGroundBrick();
    else if (transform()->position().y < kLostDepth)
        ReturnToPool();  // thrown past the edge, it would fall and simulate for ever
}

void Block::OnCollisionEnter(const Collision& collision) {
    if (!isActiveAndEnabled()) return;
    GameObject* touched = collision.gameObject();
    if (touched == nullptr || touched->layer != LayerMask::NameToLayer("Castle") ||
        !CohortFlags::IsOn(AB::ShootingBricks))
        return;
    BrickTarget* castle = touched->GetComponentInParent<BrickTarget>();
    if (castle == nullptr) return;
    // A hero's brick passes over the hero's own castles without damage and stays in play; on
    // another castle it gives the success haptic.
    if (isBelongToHero) {
        if (castle->HeldByHero()) return;
        Haptics::Play(HapticType::Success);
        isBelongToHero = false;
    }
    castle->GetDamage(kCastleHitDamage);
    // The position and the burst's colour are taken while the brick is still in play, because
    // pooling resets it; the second effect reuses the saved point.
    const Vector3 at = transform()->position();
    Burst(at);
    ReturnToPool();
    if (ParticleManager* effects = ParticleManager::Singleton())
        effects->SpawnParticle(ParticleType::FuseBomb, at);
}

void Block::Burst(const Vector3& at) const {
    ParticleManager* effects = ParticleManager::Singleton();
    if (effects == nullptr) return;
    GameObject* burst = effects->SpawnParticle(ParticleType::ThrownBrick, at, kBurstSeconds, true);
    // Reading the shared material avoids creating an instance just to look up the colour.
    const Material* paint = renderer ? renderer->sharedMaterial() : nullptr;
    if (burst == nullptr || paint == nullptr) return;
    std::vector<ParticleSystem*> shards;
    burst->GetComponentsInChildren(shards, true);
    for (ParticleSystem* system : shards) system->startColor = paint->color();
}

void Block::ThrownBy(Actor& thrower) {
    thrower_ = &thrower;
    thrower.ThrownBlock = this;
}

void Block::EndFlight() {
    // The thrower may have thrown another brick since, so its slot is cleared just when it still
    // names this one.
    if (Actor* thrower = thrower_.Get(); thrower != nullptr && thrower->ThrownBlock.Get() == this)
        thrower->ThrownBlock = nullptr;
    thrower_ = nullptr;
}

void Block::Loosen() {
    gameObject()->layer = LayerMask::NameToLayer("UnCollectable");
    if (rb) rb->SetIsKinematic(false);
}

void Block::OnDisable() {
    if (gameObject()->IsDestroying()) return;
    // Pooled after a hit on a fighter or a castle, or lost past the edge.
    EndFlight();
    KillTweens();
    MakeGroundBrick();
    if (Level* level = level_.Get()) std::erase(level->ActiveBlocks, transform());
}

}  // namespace game
