/*
 * Decides when an archer's shooting animation runs and launches an arrow each time Fire is called.
 * Enabling the bow starts the attack routine at once in a running match, and otherwise subscribes
 * to the game start. Update then follows the archer's target, starting the routine when there is
 * one and stopping it when there is none, with MyCouroutine telling whether it runs. The routine
 * only raises the animator's bool; Fire launches on its own and can still shoot at the last known
 * position.
 */
#include "arena/castles/bow_weapon.h"

#include <memory>

#include "arena/actors/hero.h"
#include "arena/actors/projectile.h"
#include "arena/castles/archer.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/tween/transform_tweens.h"
#include "shell/pool_system.h"
#include "shell/simple_pool.h"
#include "shell/velocity_util.h"

namespace game {

void BowWeapon::Awake() {
    lookRotation = transform()->localEulerAngles();
}

void BowWeapon::OnEnable() {
    GameManager* manager = GameManager::Singleton();
    if (manager != nullptr && manager->isStarted)
        StartAttack();
    else if (manager != nullptr)
        manager->OnGameStart.Add(this, &BowWeapon::KickOff);
    Weapon::OnEnable();
}

void BowWeapon::OnDisable() {
    SetFire(false);
    // Otherwise a bow disabled before the kick-off would still be called by it.
    if (GameManager* manager = GameManager::Singleton())
        manager->OnGameStart.Remove(this, &BowWeapon::KickOff);
    Weapon::OnDisable();
}

void BowWeapon::KickOff() {
    if (gameObject()->activeInHierarchy()) StartAttack();
}

void BowWeapon::StartAttack() {
    MyCouroutine = StartCoroutine(PrepareToAttack());
}

void BowWeapon::StopAttack() {
    StopCoroutine(MyCouroutine);
    // Update takes an empty handle to mean that no routine runs, so the attack could not start
    // again without this.
    MyCouroutine = {};
    SetFire(false);
}

bool BowWeapon::HasTarget() const {
    return archer && archer->TargetedEnemy;
}

void BowWeapon::SetFire(bool on) const {
    if (archer && archer->animator) archer->animator->SetBool("Fire", on);
}

void BowWeapon::Update() {
    const GameManager* manager = GameManager::Singleton();
    if (manager == nullptr || !manager->isStarted) return;
    if (HasTarget()) {
        if (!MyCouroutine) StartAttack();
        return;
    }
    // At a rate of 20, a frame of 0.02 s covers 0.4 of the remaining turn, so the bow slows down
    // as it nears its rest pose.
    transform()->SetLocalRotation(Quaternion::Slerp(transform()->localRotation(),
                                                    Quaternion::Euler(lookRotation),
                                                    kTurnRate * Time::deltaTime()));
    if (MyCouroutine) StopAttack();
}

Routine BowWeapon::PrepareToAttack() {
    for (;;) {
        if (HasTarget()) {
            // A new delay of up to one second each time keeps archers from shooting in step.
            co_await WaitForSeconds(Random::Range(0.f, 1.f));
            SetFire(true);
        } else {
            SetFire(false);
        }
        co_await NextFrame();
    }
}

Routine BowWeapon::EnableFakeArrow() {
    if (ArrowFakeDraw) ArrowFakeDraw->SetActive(true);
    co_await WaitForSeconds(kFakeArrowSeconds);
}

void BowWeapon::Fire() {
    // Hidden before the checks below, so the drawn arrow goes away even when nothing can be
    // launched.
    if (ArrowFakeDraw) ArrowFakeDraw->SetActive(false);
    Archer* holder = archer.Get();
    PoolSystem* pools = PoolSystem::singleton.Get();
    if (holder == nullptr || !Ammo || pools == nullptr || pools->SpawnObjects.empty()) return;
    // The last known place is the default and a present target replaces it. The scatter along the
    // facing is widest, up to 2.8, when the target is lost.
    Vector3 aim = holder->LastTargetPos;
    Vector3 along = holder->LastTargetForward;
    float spread = kLostSpread;
    if (IDamageable* target = holder->TargetedEnemy.Get()) {
        aim = target->transform()->position();
        along = target->transform()->forward();
        spread = dynamic_cast<Hero*>(target) != nullptr ? kHeroSpread : kEnemySpread;
    }
    const Transform* muzzle = Ammo->transform();
    GameObject* arrow =
        SimplePool::Spawn(pools->SpawnObjects[0].obj, muzzle->position(), muzzle->rotation());
    if (arrow == nullptr) return;
    auto* projectile = arrow->GetComponent<Projectile>();
    if (projectile != nullptr) {
        projectile->weapon = this;
        projectile->actorBelong = castle ? castle->ActorBelong : nullptr;
    }
    // Shared with the flight's callback, which keeps it alive after this call returns.
    auto tracker = std::make_shared<VelocityUtil>(arrow->transform());
    // Measured from the muzzle, so the first step already points along the flight.
    tracker->lastPosition = muzzle->position();
    // Started on the manager, so the despawn does not depend on this bow staying enabled.
    if (GameManager* manager = GameManager::Singleton())
        manager->StartCoroutine(manager->DespawnBullet(arrow));
    // Drawn one after the other: a seeded run replays the same arrows whatever the compiler.
    const float r1 = Random::Range(kSpreadBack, spread);
    const float r2 = Random::Range(kSpreadBack, kSideSpread);
    // The scatter leans forward: r1 = 1 and r2 = 0.5 put the end 1 unit ahead of the target along
    // its facing and 0.5 along the archer's. Either can go back by at most 0.2.
    const Vector3 end = aim + along * r1 + holder->transform()->forward() * r2;
    TransformTweens::Jump(arrow->transform(), end, kJumpPower, 1, kFlightSeconds)
        .OnUpdate([tracker, flying = Ref<Projectile>(projectile)] {
            tracker->Update();
            if (flying) flying->FaceAlong(tracker->Motion());
        });
    if (ArrowFakeDraw) ArrowFakeDraw->SetActive(false);
    arrow->transform()->SetLocalScale(Vector3::one);
}

}  // namespace game
