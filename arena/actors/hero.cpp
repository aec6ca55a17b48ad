/*
 * Runs the player's fighter: loads its health, looks and boosts from saved data, reacts to
 * pick-ups and bumps, and decides between a revive offer and the end of the match. The walking
 * speed lives in the JoystickController, so both the tuning and the buffs write it there. Each
 * frame TrackChasers updates the list of close enemies, and RetuneSpeed then reads it. A fall goes
 * through FallOrDie, which either pauses at the revive offer or runs Die and loses the game.
 */
#include "arena/actors/hero.h"

#include <algorithm>
#include <string>

#include "arena/actors/appearance.h"
#include "arena/actors/enemy.h"
#include "arena/actors/revive/revive_controlle.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "arena/pickups/collectable.h"
#include "common/cohort_flags.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "shell/audio_groups.h"
#include "shell/converter.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

AudioGroups* Audio() {
    return AudioGroups::singleton.Get();
}

}  // namespace

Hero::Hero() {
    // A function is stored rather than a pointer, so each use looks up the hero that exists at
    // that moment.
    PlayerView::live = []() -> PlayerView* { return Hero::Singleton(); };
}

Hero* Hero::Singleton() {
    return m_instance.OrFindOfType();
}

// Besides ending the attack, this turns the rig back to its parent's direction, so the hero does
// not stay twisted towards its last target.
void Hero::HoldFire() {
    isAttack = false;
    if (RotateRig) RotateRig->SetLocalRotation(Quaternion::identity);
}

void Hero::Awake() {
    CastleAddWatch = false;
    // The first hero to wake keeps the slot; a later one does not replace it.
    if (!m_instance) m_instance = this;
    isAlive = true;
    Actor::Awake();
}

void Hero::Start() {
    ChasingEnemies.clear();
    Actor::Start();
    if (auto* body = GetComponent<CharacterController>()) body->SetDetectCollisions(false);
    isAlive = true;
    // The Ref guards against a hero destroyed before the match starts, and the key is kept for
    // OnDestroy.
    if (GameManager)
        kickOff_ = GameManager->OnGameStart.Add([self = Ref<Hero>(this)] {
            if (self && self->isActiveAndEnabled()) self->StartCoroutine(self->StartBoosts());
        });
    ReadHealth();
    Dress();
    StartCoroutine(StartScans());
}

// With nothing saved both numbers are 0, which leaves the body as it is and shows the plain hat.
void Hero::Dress() {
    hatID = PlayerPrefs::GetInt("ShopCategoryData00", 0);
    CostumeId = PlayerPrefs::GetInt("ShopCategoryData01", 0);
    Appearance::ApplyCostume(*this, CostumeId);
    Appearance::ApplyHat(*this, hatID);
}

void Hero::OnDestroy() {
    if (GameManager) GameManager->OnGameStart.Remove(kickOff_);
}

void Hero::ReadHealth() {
    UserDataManager* data = UserDataManager::Singleton();
    if ((!GameManager || !GameManager->isTestMode) && data != nullptr) {
        const auto& progress = data->UserData.Progress;
        // A broken record must not start the hero dead or beyond its maximum.
        _MaxHealth = progress.MaxHealth > 0 ? progress.MaxHealth : kDefaultMaxHealth;
        // Saved health counts only from 1 up to the maximum. With a maximum of 150, a saved 90 is
        // kept, while 0 or 200 starts the hero at the full 150.
        CurrentHealth = progress.CurrnetHealth >= 1 && progress.CurrnetHealth <= _MaxHealth
                            ? static_cast<float>(progress.CurrnetHealth)
                            : static_cast<float>(_MaxHealth);
    } else {
        // In test mode, or without user data, the maximum already set on the hero is used as it
        // stands.
        CurrentHealth = static_cast<float>(_MaxHealth);
    }
    if (healthBarBehaviour) {
        if (healthBarBehaviour->HealthText)
            healthBarBehaviour->HealthText->SetText(
                std::to_string(static_cast<int>(CurrentHealth)));
        healthBarBehaviour->SetHealth(CurrentHealth, static_cast<float>(_MaxHealth), false);
    }
}

Routine Hero::StartScans() {
    co_await WaitForSeconds(1.f);
    // The flag is read once, after the wait; if it is off then, the scans do not start for this
    // hero.
    if (!CohortFlags::IsOn(AB::ShootingBricks)) co_return;
    StartCoroutine("IlookForEnemy", IlookForEnemy());
    StartCoroutine("ILookForAttack", ILookForAttack());
}

Routine Hero::StartBoosts() {
    co_await WaitForSeconds(1.f);
    // Both values are read before they are zeroed below, and the boosts run from these copies.
    const int bricks = PlayerPrefs::GetInt("BrickBuff", 0);
    const int faster = PlayerPrefs::GetInt("FasterBuff", 0);
    // A boost is spent by the match that used it, even when the menu is skipped.
    PlayerPrefs::SetInt("BrickBuff", 0);
    PlayerPrefs::SetInt("FasterBuff", 0);
    if (bricks > 0) StartCoroutine(DoubleMultiplier(transform()->position(), bricks));
    if (faster > 0) {
        Debug::Log("Start boost FasterBuff " + std::to_string(faster) + " s on " +
                   gameObject()->name);
        // Added rather than assigned, so speed time already granted is kept.
        SpeedDuration += static_cast<float>(faster);
        StartCoroutine(CheckSpeedUps());
    }
}

void Hero::Collect(Collider* other, Block* block) {
    const std::size_t before = BackStack.size();
    Actor::Collect(other, block);
    // The sound and the vibration belong to bricks that really reached the stack, not to every
    // touch.
    if (BackStack.size() == before) return;
    Haptics::Play(HapticType::SoftImpact);
    if (AudioGroups* audio = Audio()) audio->PlayStoneCollectClip(true, 0.3f);
}

void Hero::OnTriggerEnter(Collider* other) {
    Actor::OnTriggerEnter(other);
    Collectable::TryTake(*this, other);
}

void Hero::Bump(Actor& other) {
    if (AudioGroups* audio = Audio()) audio->PlayPlayerHit();
    // A tie goes against the hero: with StackFalling on and 6 bricks on each side, the hero drops
    // its own. With the flag off the other fighter drops, whatever the sizes.
    if (CohortFlags::IsOn(AB::StackFalling) && other.BackStack.size() >= BackStack.size()) {
        DropCubes(false);
        return;
    }
    // Draws of 0 to 799 out of 1000 pass, so an enemy bumped by the hero walks back to its bricks
    // 80 times in 100, against 50 when another enemy bumps it.
    if (auto* enemy = dynamic_cast<Enemy*>(&other))
        enemy->DropAndWalkBack(799, transform()->position().y);
    else
        other.DropCubes(true);
}

void Hero::Update() {
    Actor::Update();
    TrackChasers();
    // The chasers are tracked even during a buff, so the list is current when the tuning resumes.
    if (isSpeedUpBuffed || isSnailBuffed) return;
    RetuneSpeed();
}

// Each enemy is looked up before it is added, so it appears once however long it stays near.
// Entries can outlive their enemy, which is why RetuneSpeed tests each Ref before using it.
void Hero::TrackChasers() {
    if (!level) return;
    const Vector3 here = transform()->position();
    for (const Ref<Enemy>& enemy : level->Enemies) {
        if (!enemy) continue;
        const bool near = Vector3::Distance(here, enemy->transform()->position()) <= kChaseRadius;
        const auto found = std::find(ChasingEnemies.begin(), ChasingEnemies.end(), enemy);
        if (near && found == ChasingEnemies.end())
            ChasingEnemies.push_back(enemy);
        else if (!near && found != ChasingEnemies.end())
            ChasingEnemies.erase(found);
    }
}

void Hero::RetuneSpeed() {
    JoystickController* joystick = JoystickController::singleton.Get();
    if (joystick == nullptr) return;
    // A reference, so the changes below act directly on the joystick's speed.
    float& speed = joystick->Speed;
    const auto ahead =
        std::find_if(ChasingEnemies.begin(), ChasingEnemies.end(), [&](const Ref<Enemy>& enemy) {
            return enemy && Converter::CalculateAngle(*transform(),
                                                      enemy->transform()->position()) < kChaseAngle;
        });
    // The smaller the angle to that enemy, the larger the gain; with nobody ahead the speed sinks
    // by a fixed step each frame until the clamp holds it.
    if (ahead != ChasingEnemies.end())
        speed += (kChaseAngle -
                  Converter::CalculateAngle(*transform(), (*ahead)->transform()->position())) *
                 kChaseGain;
    else
        speed -= kChaseLoss;
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
}

namespace {

// Shared by the revive offer and the real death. Switching the joystick off keeps the player from
// steering a fallen hero.
void Fall() {
    if (JoystickController* joystick = JoystickController::singleton.Get()) {
        if (joystick->animator) joystick->animator->CrossFade("Die", 0.f);
        joystick->SetEnabled(false);
    }
}

}  // namespace

bool Hero::CanRevive() const {
    // The offer needs an active controller that is idle and has not revived the hero before, so a
    // second fall in the match leads to Die.
    const ReviveControlle* revive = ReviveControlle::singleton.Get();
    // An end already claimed (the win's slow motion included) leaves nothing to revive for.
    return revive != nullptr && revive->isActiveAndEnabled() && !revive->isRewived &&
           revive->State() == ReviveControlle::OfferState::Idle && GameManager &&
           !GameManager->EndBegun();
}

// Actor::Die, OnPlayerDie and LooseGame are left out, so the match is not lost while the offer
// stands. Clearing isAlive also makes the enemies' Update stop choosing destinations and tuning
// speed.
void Hero::CheckRevive() {
    Fall();
    if (ReviveControlle* revive = ReviveControlle::singleton.Get()) revive->CheckRevive();
    isAlive = false;
}

void Hero::SetMoveSpeed(float speed) {
    // Without a joystick there is nowhere to keep the speed, and the call has no effect.
    if (JoystickController* joystick = JoystickController::singleton.Get()) joystick->Speed = speed;
}

void Hero::FallOrDie() {
    if (CanRevive())
        CheckRevive();
    else
        Die();
}

void Hero::Die() {
    Fall();
    Actor::Die();
    if (healthBarBehaviour) healthBarBehaviour->gameObject()->SetActive(false);
    OnPlayerDie.Invoke();
    // Comes last, so the listeners of OnPlayerDie have run before the loss is declared.
    if (GameManager) GameManager->LooseGame();
}

}  // namespace game
