/*
 * Steers an AI fighter by picking destinations for its navigation agent and letting the agent walk
 * there. The kick-off event starts the collecting; after that each pick-up, bump or arrival picks
 * the next goal, through GoBackToCollect, HeadHome or a walk back to dropped bricks. NavTarget
 * holds the last brick chosen, but the agent may be heading for a castle or ballista instead.
 * Coroutines run the attack phases beside this, and Die stops them all.
 */
#include "arena/actors/enemy.h"

#include "arena/actors/hit_box.h"

#include <algorithm>
#include <string>

#include "arena/actors/appearance.h"
#include "arena/actors/hero.h"
#include "arena/actors/hit_box.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "arena/pickups/collectable.h"
#include "common/cohort_flags.h"
#include "engine/anim/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "shell/converter.h"
#include "shell/user_data_manager.h"

namespace game {

void Enemy::Awake() {
    agent = GetComponent<NavMeshAgent>();
    isAlive = true;
    HoldHomeCastle();
    Actor::Awake();
}

void Enemy::Start() {
    Actor::Start();
    isStopped = false;
    Hero = Hero::Singleton();
    gameObject()->tag = "Enemy";
    SetCostume();
    SetHat();
    // The handler holds a Ref, so it does nothing once the enemy is gone; the returned key lets
    // OnDestroy remove it.
    if (GameManager)
        kickOff_ = GameManager->OnGameStart.Add([self = Ref<Enemy>(this)] {
            if (self && self->isActiveAndEnabled()) self->OnKickOff();
        });
}

void Enemy::SetCostume() {
    CostumeId = Appearance::DrawEnemyCostume(UserDataManager::SavedLevel(),
                                             Appearance::CharactersUnlocked());
    Appearance::ApplyCostume(*this, CostumeId);
}

void Enemy::SetHat() {
    hatID = Appearance::DrawEnemyHat(UserDataManager::SavedLevel());
    Appearance::ApplyHat(*this, hatID);
    if (hatID == 0 && DefaultHat && DefaultHat->material() != nullptr)
        DefaultHat->material()->SetColor(color);
}

void Enemy::OnDestroy() {
    if (GameManager) GameManager->OnGameStart.Remove(kickOff_);
}

// Collecting starts in every match, but the enemy scans and attack phases need the ShootingBricks
// flag.
void Enemy::OnKickOff() {
    StartCoroutine(IlookForNeutralized());
    GoBackToCollect();
    if (!CohortFlags::IsOn(AB::ShootingBricks)) return;
    StartCoroutine("IlookForEnemy", IlookForEnemy());
    StartCoroutine("ILookForAttack", ILookForAttack());
    StartCoroutine(LookForAttack());
}

void Enemy::SetDestination(const Vector3& target) {
    if (agent) agent->SetDestination(target);
}

void Enemy::HeadFor(Block& brick) {
    NavTarget = &brick;
    SetDestination(brick.transform()->position());
}

bool Enemy::DrawGroundBrick() {
    if (!level) return false;
    // Bricks that no longer exist are dropped first, because the pick below is dereferenced
    // without a test.
    std::erase_if(level->ActiveBlocks, [](const Ref<Transform>& brick) { return !brick; });
    if (level->ActiveBlocks.empty()) {
        // The refill wakes every frame until bricks lie on the ground again.
        level->ForceToSpawn = true;
        return false;
    }
    const int pick = Random::Range(0, static_cast<int>(level->ActiveBlocks.size()));
    auto* brick = level->ActiveBlocks[static_cast<std::size_t>(pick)]->GetComponent<Block>();
    if (brick == nullptr) return false;
    HeadFor(*brick);
    return true;
}

// Finding no brick leaves the agent's old destination in place. Once the enemy stands there,
// Update calls this again each frame, so it sets off as soon as bricks are back.
void Enemy::GoBackToCollect() {
    if (!isAlive) return;
    if (animator) animator->SetBool("Run", true);
    if (agent) agent->isStopped = false;
    DrawGroundBrick();
}

void Enemy::Collect(Collider* other, Block* block) {
    // The base method may refuse the brick; an unchanged stack size shows that, and then no new
    // goal is chosen.
    const std::size_t before = BackStack.size();
    Actor::Collect(other, block);
    if (BackStack.size() == before || !isAlive) return;
    // One pick-up in ten goes for a random ground brick and watches it, so the enemy turns away
    // when another fighter takes it first.
    if (Random::Range(0, 10000) < 1000) {
        if (!DrawGroundBrick()) return;
        NavTarget->OnCollect().Add([self = Ref<Enemy>(this)](Actor* taker) {
            if (self && taker != self.Get() && !self->iscollectingBack) self->GoBackToCollect();
        });
        return;
    }
    // Needs at least 11 bricks, then a one in four chance; after the draw above that is 22.5 in
    // 100 pick-ups.
    if (static_cast<int>(BackStack.size()) > kStackToBuild && Random::Range(0, 10000) < 2500) {
        HeadHome();
        return;
    }
    // The old target is the reference point of the nearby search, so an enemy without one starts
    // afresh instead.
    const bool hadTarget = static_cast<bool>(NavTarget);
    if (Block* near = hadTarget ? NearbyBrick() : nullptr) {
        HeadFor(*near);
        return;
    }
    if (!hadTarget) {
        GoBackToCollect();
        return;
    }
    DrawGroundBrick();
}

// Four times in ten the ballista is tried first. When HomeBalistaShortOf offers none, the choice
// falls through to a random castle, and without castles the enemy goes back to collecting.
void Enemy::HeadHome() {
    const bool toBalista = Random::Range(0, 10000) < 4000;
    const Transform* balista = toBalista ? HomeBalistaShortOf(3, 5) : nullptr;
    if (balista != nullptr) {
        SetDestination(balista->position());
        return;
    }
    std::erase_if(Castles, [](const Ref<Castle>& castle) { return !castle; });
    if (Castles.empty()) {
        GoBackToCollect();
        return;
    }
    const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(Castles.size())));
    SetDestination(CastlePlace(pick)->position());
}

Block* Enemy::NearbyBrick() const {
    Block* target = NavTarget.Get();
    if (target == nullptr) return nullptr;
    // A cast of length 0 covers just the sphere around the enemy, while the sorting below is given
    // the old target as its reference. A hit without a Block yields null, and Collect then draws a
    // random brick.
    std::vector<RaycastHit> hits =
        Physics::SphereCastAll(transform()->position(), kSearchRadius, Vector3::up, 0.f, blockLayer,
                               QueryTriggerInteraction::Ignore);
    if (hits.empty()) return nullptr;
    Transform* nearest = Converter::SortListToClosestDistance(hits, *target->transform());
    return nearest != nullptr ? nearest->GetComponent<Block>() : nullptr;
}

void Enemy::OnTriggerEnter(Collider* other) {
    if (!isAlive) return;
    Actor::OnTriggerEnter(other);
    if (Collectable::TryTake(*this, other)) GoBackToCollect();
}

// With StackFalling on, the enemy drops its own bricks when the other stack is as large or larger,
// so at 4 against 4 this enemy loses. With the flag off the other side drops, whatever the sizes.
void Enemy::Bump(Actor& other) {
    const bool falling = CohortFlags::IsOn(AB::StackFalling);
    if (other.IsHero()) {
        if (falling && other.BackStack.size() >= BackStack.size())
            DropCubes(false);
        else
            other.DropCubes(false);
        return;
    }
    auto* enemy = dynamic_cast<Enemy*>(&other);
    if (enemy == nullptr) return;
    if (falling && other.BackStack.size() >= BackStack.size()) {
        DropCubes(false);
        return;
    }
    // Draws of 0 to 499 out of 1000 pass, so the other enemy walks back half the time, provided it
    // dropped a brick.
    enemy->DropAndWalkBack(499, transform()->position().y);
}

void Enemy::DropAndWalkBack(int backPermille, float height) {
    Block* back = DropCubes(true);
    if (back != nullptr && Random::Range(0, 1000) <= backPermille) {
        Vector3 target = back->transform()->position();
        // The brick's own height is replaced by that of the fighter that bumped, so the
        // destination lies at walking level.
        target.y = height;
        StartCoroutine(CollectectBackDroped(target));
    } else {
        GoBackToCollect();
    }
}

void Enemy::Update() {
    Actor::Update();
    anger -= kAngerPerFrame;
    game::Hero* hero = Hero.Get();
    // RetuneSpeed uses Hero without a test and relies on this check.
    if (hero == nullptr || !hero->isAlive || !isAlive || !GameManager || !GameManager->isStarted)
        return;
    // A target taken meanwhile is chosen anew only on arrival, unless its collect handler says.
    if (agent &&
        Vector3::Distance(transform()->position(), agent->destination()) < kArrivalDistance)
        GoBackToCollect();
    // A speed set by a buff must hold until the buff ends, so the tuning pauses meanwhile.
    if (!isSpeedUpBuffed && !isSnailBuffed) RetuneSpeed();
}

// Runs once per frame. Within 15 units of the hero and at an angle of 10 degrees, the speed grows
// by (30 - 10) * 0.001 = 0.02; otherwise it falls by 0.03, so going from 14 down to 8 takes about
// 200 frames.
void Enemy::RetuneSpeed() {
    if (!agent) return;
    const Vector3 toHero = Hero->transform()->position();
    const bool chasing = Vector3::Distance(transform()->position(), toHero) < kChaseRadius;
    const float angle = chasing ? Converter::CalculateAngle(*transform(), toHero) : 180.f;
    if (chasing && angle < kChaseAngle)
        agent->speed += (kChaseAngle - angle) * kChaseGain;
    else
        agent->speed -= kChaseLoss;
    agent->speed = std::clamp(agent->speed, kMinSpeed, kMaxSpeed);
}

// Above 90 anger the attack stays on and is checked again every frame. Otherwise the enemy rests
// for 3 or 4 seconds, then attacks for 1 to 3.
Routine Enemy::LookForAttack() {
    for (;;) {
        if (anger > 90.f) {
            isAttack = true;
            co_await NextFrame();
            continue;
        }
        co_await WaitForSeconds(static_cast<float>(Random::Range(3, 5)));
        isAttack = true;
        co_await WaitForSeconds(static_cast<float>(Random::Range(1, 4)));
        isAttack = false;
    }
}

Routine Enemy::CollectectBackDroped(Vector3 target) {
    // While this is set, the handler added in Collect does not send the enemy elsewhere.
    iscollectingBack = true;
    co_await WaitForSeconds(Random::Range(0.5f, 1.f));
    SetDestination(target);
    co_await WaitForSeconds(Random::Range(2.f, 3.f));
    iscollectingBack = false;
}

void Enemy::StopForPour() {
    if (agent) agent->isStopped = true;
    if (animator) animator->SetBool("Run", false);
}

void Enemy::ResumeAfterPour() {
    // An agent that was not halted is left alone, so its animation is not touched either.
    if (!agent || !agent->isStopped) return;
    agent->isStopped = false;
    if (animator) animator->SetBool("Run", true);
}

void Enemy::SetMoveSpeed(float speed) {
    if (agent) agent->speed = speed;
}

void Enemy::SetWalking(bool on) {
    if (agent) agent->SetEnabled(on && isAlive);
}

// From 86 a hit gives 91, past the limit of 90 in LookForAttack; at 0.1 per frame that lasts about
// ten frames.
void Enemy::AngerOnHit() {
    anger = std::clamp(anger + 5.f, 0.f, 100.f);
}

void Enemy::Die() {
    // A second call must not run the death steps again.
    if (!isAlive) return;
    // Checked before DeleteEnemy is called, while the level's list still holds this enemy.
    if (level && level->Enemies.size() == 1 && level->Enemies[0].Get() == this && GameManager)
        GameManager->finalEnemy = this;
    isAlive = false;
    if (animator) animator->CrossFade("Die", 0.f);
    if (offScreenIndicator) offScreenIndicator->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    // The body's trigger, not the pick-up trigger: nothing bumps a corpse.
    if (auto* hitBox = GetComponentInChildren<HitBox>())
        if (auto* body = hitBox->GetComponent<CapsuleCollider>()) body->SetEnabled(false);
    if (healthBarBehaviour) healthBarBehaviour->gameObject()->SetActive(false);
    Haptics::Play(HapticType::Success);
    isAttack = false;
    Actor::Die();
    if (level) level->DeleteEnemy(this);
    // Ends the attack phases and any walk back, which could otherwise set isAttack or a
    // destination on the corpse.
    StopAllCoroutines();
}

}  // namespace game
