#include "arena/actors/actor.h"

#include <algorithm>
#include <string>

#include "arena/actors/damage_heal_pop_up_manager.h"
#include "arena/actors/health_bar_behaviour.h"
#include "arena/actors/projectile.h"
#include "arena/camera_input/kamerin_shake.h"
#include "arena/castles/castle.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "common/cohort_flags.h"
#include "engine/anim/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/audio_groups.h"
#include "shell/converter.h"

namespace game {

namespace {

// Where a fighter's pop-ups start: one unit up and across.
constexpr Vector3 kPopUpOffset{1.f, 1.f, 1.f};

bool SeenByPlayer(const Vector3& position) {
    const Camera* camera = Camera::main();
    return camera != nullptr && Converter::OnScreen(*camera, position);
}

bool OverGround(const Vector3& position) {
    constexpr float kProbe = 3.f;
    return Physics::Raycast(position + Vector3::up, Vector3::down, kProbe,
                            LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore);
}

bool Owns(const Actor& actor, const Castle& castle) {
    return std::find(actor.Castles.begin(), actor.Castles.end(), &castle) != actor.Castles.end();
}

bool CastleAims(const Castle& castle, const Actor& actor) {
    return std::find(castle.DamageblesInRange.begin(), castle.DamageblesInRange.end(),
                     static_cast<const IDamageable*>(&actor)) != castle.DamageblesInRange.end();
}

}  // namespace

float Actor::AttackRange() const {
    return AttackRangeCollider ? 0.5f * AttackRangeCollider->lossyScale().x : 0.f;
}

bool Actor::InRangeList(const IDamageable* d) const {
    return std::find(DamagablesInRange.begin(), DamagablesInRange.end(), d) !=
           DamagablesInRange.end();
}

bool Actor::KeepsCastle(Castle& castle) const {
    return SeenByPlayer(castle.transform()->position()) && castle.StackCount >= 0.f &&
           CastleAims(castle, *this);
}

void Actor::TryAddTarget(IDamageable& d, Actor* fighter, Castle* castle) {
    if (InRangeList(&d)) return;
    if (fighter != nullptr && fighter != this && fighter->isAlive &&
        SeenByPlayer(fighter->transform()->position()))
        DamagablesInRange.emplace_back(&d);
    else if (castle != nullptr && !Owns(*this, *castle) && castle->StackCount >= 0.f &&
             castle->IsOnScreen() && CastleAims(*castle, *this))
        DamagablesInRange.emplace_back(&d);
}

Routine Actor::IlookForEnemy() {
    for (;;) {
        for (std::size_t i = 0; level && i < level->Damageable.size();) {
            IDamageable* d = level->Damageable[i].Get();
            auto* fighter = d != nullptr ? d->AsActor() : nullptr;
            auto* castle = d != nullptr ? d->AsCastle() : nullptr;
            if (d == nullptr || fighter == this) {
                ++i;
                co_await NextFrame();
                continue;
            }
            const bool listed = InRangeList(d);
            const bool dropFighter =
                fighter != nullptr && listed &&
                (!fighter->isAlive || !SeenByPlayer(fighter->transform()->position()));
            if (dropFighter || (castle != nullptr && listed && Owns(*this, *castle))) {
                std::erase(DamagablesInRange, d);
                co_await NextFrame();
                continue;
            }
            if (castle != nullptr && listed && !KeepsCastle(*castle))
                std::erase(DamagablesInRange, d);
            if (Vector3::Distance(transform()->position(), d->transform()->position()) <
                AttackRange())
                TryAddTarget(*d, fighter, castle);
            else
                std::erase(DamagablesInRange, d);
            OnEnemiesChanged.Invoke();
            ++i;
        }
        for (int k = 0; k < kScanEndOfFrames; ++k) co_await WaitForEndOfFrame();
        co_await NextFrame();
    }
}

void Actor::ReassignEnemy() {
    std::erase_if(DamagablesInRange, [](const Ref<IDamageable>& d) { return !d; });
    const Vector3 here = transform()->position();
    std::stable_sort(DamagablesInRange.begin(), DamagablesInRange.end(),
                     [&](const Ref<IDamageable>& a, const Ref<IDamageable>& b) {
                         return Vector3::Distance(here, a->transform()->position()) <
                                Vector3::Distance(here, b->transform()->position());
                     });
    Targeted = DamagablesInRange.empty() ? Ref<IDamageable>() : DamagablesInRange.front();
}

Routine Actor::ILookForAttack() {
    for (;;) {
        if (!isAttack) {
            co_await NextFrame();
            continue;
        }
        // By index, re-reading the count: a capture may add a castle while this waits.
        for (std::size_t c = 0; c < Castles.size(); ++c)
            if (Castles[c] && Castles[c]->isActorInsideDropArea) co_await NextFrame();
        if (AtHomeBalista() || !Throw()) {
            co_await NextFrame();
            continue;
        }
        co_await AfterThrow();
    }
}

bool Actor::AtHomeBalista() const {
    const Castle* home = HomeCastle();
    // Bricks meant for the ballista are not thrown away while it takes them.
    return home != nullptr && home->FighterAtBalista();
}

bool Actor::Throw() {
    IDamageable* target = Targeted.Get();
    if (BackStack.empty() || target == nullptr) return false;
    Block* block = PopBrick();
    if (block == nullptr) return false;
    SetWalking(false);
    if (animator) animator->CrossFade("Throw", 0.f);
    SetRig(false);
    block->isBelongToHero = IsHero();
    block->ThrownBy(*this);
    block->KillTweens();
    block->transform()->SetParent(nullptr);
    const Vector3 from = transform()->position();
    Vector3 dir = target->transform()->position() - from;
    dir = dir.sqrMagnitude() > 0.f ? dir.normalized() : transform()->forward();
    if (RotateRig) {
        const Vector3 flat{dir.x, 0.f, dir.z};
        if (flat.sqrMagnitude() > 0.f)
            RotateRig->SetRotation(Quaternion::LookRotation(flat, Vector3::up));
    }
    const Vector3 lift = Vector3::up * kThrowHeight;
    block->transform()->SetPosition(from + lift + dir * kThrowStart);
    block->transform()->SetLocalScale(Level::kLooseBrickScale);
    const Ref<Actor> self(this);
    const Ref<Block> brick(block);
    block->ThrowTween =
        TransformTweens::Move(block->transform(), from + lift + dir * kThrowReach, kThrowSpeed)
            .SetSpeedBased()
            .SetEase(curve)
            .SetLink(block)
            .OnUpdate([brick] {
                if (brick)
                    brick->transform()->Rotate(Vector3::up *
                                               (kThrowSpinPerSecond * Time::deltaTime()));
            })
            .OnComplete([self, brick, dir] {
                if (brick && self) self->FlyOn(*brick, dir);
            });
    block->gameObject()->layer = LayerMask::NameToLayer("Thrown");
    if (block->rb) block->rb->SetIsKinematic(false);
    if (block->collider) block->collider->SetEnabled(true);
    return true;
}

void Actor::FlyOn(Block& block, const Vector3& dir) {
    Vector3 start = block.transform()->position();
    start.y = transform()->position().y;
    block.transform()->SetPosition(start);
    const Ref<Block> brick(&block);
    block.ThrowTween =
        TransformTweens::Move(block.transform(), start + dir * kThrowRollOn, kThrowSpeed)
            .SetSpeedBased()
            .SetEase(curve)
            .SetLink(&block)
            .OnUpdate([brick] {
                if (brick)
                    brick->transform()->Rotate(Vector3::up *
                                               (kThrowSpinPerSecond * Time::deltaTime()));
            })
            .OnComplete([brick] {
                if (!brick) return;
                brick->EndFlight();
                // A brick that flew past the arena's edge would hang in the air out of reach.
                if (!OverGround(brick->transform()->position())) {
                    brick->ReturnToPool();
                    return;
                }
                brick->MakeGroundBrick();
                brick->SetBackToLevelMat();
                if (Level* arena = Level::Singleton()) {
                    brick->JoinLevel(arena);
                    arena->ListOnGround(*brick->transform());
                }
            });
}

Routine Actor::AfterThrow() {
    co_await WaitForSeconds(kThrowHalfPause);
    if (!BackStack.empty()) SetRig(true);
    if (!IsHero() && RotateRig) RotateRig->SetRotation(transform()->rotation());
    SetWalking(true);
    co_await WaitForSeconds(kThrowHalfPause);
    co_await NextFrame();
}

void Actor::HitByArrow(Collider& other) {
    const auto* arrow = other.GetComponent<Projectile>();
    if (arrow == nullptr || arrow->actorBelong.Get() == this) return;
    const bool hero = IsHero();
    if (hero)
        if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayPlayerHit();
    Debug::Log("Arrow hit => " + gameObject()->name);
    GetDamage(false, hero, false);
}

void Actor::HitByBlock(Collider* other) {
    auto* block = other != nullptr ? other->GetComponent<Block>() : nullptr;
    if (block == nullptr || block == ThrownBlock.Get() || !block->gameObject()->activeSelf())
        return;
    if (block->isBelongToHero) {
        Haptics::Play(HapticType::Success);
        block->isBelongToHero = false;
    }
    block->Burst(block->transform()->position());
    block->ReturnToPool();
    lockStackRig = true;
    SetRig(false);
    const bool hero = IsHero();
    if (animator)
        animator->CrossFade("Hit" + std::to_string(Random::Range(1, 3)), 0.f, hero ? 1 : 0);
    if (!hero) AngerOnHit();
    GetDamage(false, hero, false);
    if (!hero) SetWalking(false);
    StartCoroutine(SteadyAfterHit());
}

Routine Actor::SteadyAfterHit() {
    co_await WaitForSeconds(kHitSteadySeconds);
    lockStackRig = false;
    if (StackRig) {
        StackRig->SetLocalPosition(initialStackRigLocalPos);
        StackRig->SetLocalRotation(initialStackRigRotation);
    }
    if (IsHero()) {
        if (!BackStack.empty()) SetRig(true);
    } else {
        SetWalking(true);
    }
}

void Actor::GetDamage(bool notDrop, bool isEffectEnable, bool isLightening) {
    if (!isAlive) return;
    if (isEffectEnable) {
        Haptics::Play(HapticType::SoftImpact);
        KamerinShake::Hit();
    }
    if (isShieldpBuffed) {
        ShowShield();
        return;
    }
    if (isLightening) StartCoroutine(LightningStun());
    const bool hero = IsHero();
    const bool tutorial =
        CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("Tutorial", 0) == 0;
    const int damage = hero ? (tutorial ? Random::Range(4, 8) : Random::Range(2, 5))
                            : (tutorial ? Random::Range(6, 10) : Random::Range(1, 4));
    if (DamageHealPopUpManager* popUps = DamageHealPopUpManager::Singleton())
        popUps->DamagePopUp(transform()->position() + kPopUpOffset, static_cast<float>(damage), 0.f,
                            0.f, false);
    CurrentHealth =
        std::clamp(CurrentHealth - static_cast<float>(damage), 0.f, static_cast<float>(_MaxHealth));
    if (healthBarBehaviour)
        healthBarBehaviour->SetHealth(CurrentHealth, static_cast<float>(_MaxHealth), true);
    if (CurrentHealth <= 0.f) {
        OnHealthOut();
    }
    if (!notDrop) KnockOff();
}

void Actor::ShowShield() const {
    if (DamageHealPopUpManager* popUps = DamageHealPopUpManager::Singleton())
        popUps->Shield(transform()->position() + kPopUpOffset);
}

void Actor::KnockOff() {
    const int n = static_cast<int>(BackStack.size());
    if (n <= 0) return;
    const int k = CohortFlags::IsOn(AB::Balancing) ? Random::Range(1, 3)
                                                   : Random::Range(2, std::max(3, n / 2));
    for (int i = 0; i < std::min(k, n); ++i)
        if (Block* block = PopBrick()) ReleaseBlock(*block);
    if (BackStack.empty()) SetRig(false);
}

void Actor::Shove(const Vector3& offset) {
    StartCoroutine(Slide(offset));
}

Routine Actor::Slide(Vector3 offset) {
    const Ref<CharacterController> body(GetComponent<CharacterController>());
    for (float left = kShoveSeconds; left > 0.f;) {
        const float dt = std::min(Time::deltaTime(), left);
        const Vector3 step = offset * (dt / kShoveSeconds);
        if (body)
            body->Move(step);
        else
            transform()->SetPosition(transform()->position() + step);
        left -= dt;
        co_await NextFrame();
    }
}

Routine Actor::LightningStun() {
    if (animator) animator->CrossFade("Electric", 0.f);
    SetWalking(false);
    SetRig(false);
    if (LightningMeshSurfaceScript) LightningMeshSurfaceScript->Flash(kStunFlashSeconds);
    co_await WaitForSeconds(1.f);
    SetRig(true);
    SetWalking(true);
}

}  // namespace game
