/*
 * Applies a power-up to a fighter and takes timed ones away again. CollectableEffect filters and
 * reports the pick-up, ApplyEffect adds seconds to the buff's duration and starts its routine, and
 * the routine switches the buff on, waits in RunDown and calls the matching End method. The
 * durations are shared members, so a running countdown sees seconds added later. A death goes
 * through EndBuffs, which raises `buffEpoch_`; a routine that began under an older epoch then
 * finishes without touching the buffs.
 */
#include "arena/actors/actor.h"

#include <algorithm>
#include <string>

#include "arena/actors/health_bar_behaviour.h"
#include "arena/actors/i_power_up_fx.h"
#include "arena/actors/lighting_controller.h"
#include "arena/actors/meteor_controller.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "arena/pickups/question_canvas_controller.h"
#include "common/audio_type.h"
#include "common/particle_type.h"
#include "engine/anim/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "shell/audio_manager.h"
#include "shell/m_events.h"
#include "shell/user_data_manager.h"

namespace game {

namespace {

/// The name the analytics hook gets for each effect; empty: none.
const char* EffectName(Collectabletype type) {
    switch (type) {
        case Collectabletype::Health:
            return "Health";
        case Collectabletype::SpeedUp:
            return "SpeedUp";
        case Collectabletype::Shield:
            return "Shield";
        case Collectabletype::Adder:
            return "Multiplier";
        case Collectabletype::Magnet:
            return "Magnet";
        case Collectabletype::Double:
            return "Double";
        case Collectabletype::Cloud:
            return "Cloud";
        case Collectabletype::Meteor:
            return "Meteor";
        case Collectabletype::Snail:
            return "Snail";
        case Collectabletype::Question:
            return "Question";
        case Collectabletype::NumberOfTypes:
            break;
    }
    // Reached for NumberOfTypes and for a value outside the enum; the caller then skips both the
    // log line and the analytics event.
    return "";
}

// A fighter without the effect object still gets its buff, just without the visual.
void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void Actor::CollectableEffect(Collectabletype type) {
    // A falling hero still takes what its contacts bring; a dead enemy takes nothing.
    if (!isAlive && !IsHero()) return;
    const std::string name = EffectName(type);
    if (!name.empty()) Debug::Log("Power-up effect " + name + " on " + gameObject()->name);
    ApplyEffect(type);
    // Analytics, sound and haptics are for the hero's pick-ups alone; an enemy's effect ends with
    // the log line and the effect itself.
    if (!IsHero()) return;
    if (!name.empty())
        if (M_Events* events = M_Events::I()) events->Booster(UserDataManager::SavedLevel(), name);
    if (AudioManager* audio = AudioManager::Singleton.Get())
        audio->Play(Random::Range(0, 2) == 0 ? AudioType::Powerup1 : AudioType::PowerUp2, false,
                    0.f, 1.f);
    Haptics::Play(HapticType::Success);
}

void Actor::ApplyEffect(Collectabletype type) {
    const Vector3 here = transform()->position();
    switch (type) {
        case Collectabletype::Health:
            Heal();
            break;
        case Collectabletype::SpeedUp:
            if (IPowerUpFx* fx = IPowerUpFx::singleton.Get())
                fx->SpawnParticle(ParticleType::SpeedCollectable, here, transform());
            // The seconds go in before the routine starts, since a countdown that finds zero ends
            // at once. While the buff runs no second routine is started: with 2 s left, the
            // running one simply finds 8 s.
            SpeedDuration += kBuffSeconds;
            if (!isSpeedUpBuffed) StartCoroutine(CheckSpeedUps());
            break;
        case Collectabletype::Shield:
            ShieldDuration += kBuffSeconds;
            if (!isShieldpBuffed) StartCoroutine(CheckShieldUps());
            break;
        case Collectabletype::Adder:
            StartCoroutine(DoubleMultiplier(here, kAdderBricks));
            break;
        case Collectabletype::Magnet:
            MagnetDuration += kBuffSeconds;
            StartCoroutine(CheckMagnet());
            break;
        case Collectabletype::Double:
            // On an empty stack an empty batch: nothing is added.
            StartCoroutine(DoubleMultiplier(here, static_cast<int>(BackStack.size())));
            break;
        case Collectabletype::Cloud:
            CloudDuration += kCloudSeconds;
            StartCoroutine(CheckLightingUps());
            break;
        case Collectabletype::Meteor:
            StartCoroutine(CheckMeteor());
            break;
        case Collectabletype::Snail:
            SnailDuration += kBuffSeconds;
            StartCoroutine(CheckSnailUps());
            break;
        case Collectabletype::Question:
            if (IsHero()) {
                CheckQuestion();
                break;
            }
            // An enemy never opens the cards: it gets one of the other effects at random.
            for (;;) {
                const auto drawn = static_cast<Collectabletype>(
                    Random::Range(0, static_cast<int>(Collectabletype::Question) + 1));
                // Drawing again on Question keeps the call below from coming back to this branch,
                // so it nests one level at most. That call logs the drawn effect as well, after
                // the Question line.
                if (drawn == Collectabletype::Question) continue;
                CollectableEffect(drawn);
                break;
            }
            break;
        case Collectabletype::NumberOfTypes:
            break;
    }
}

void Actor::Heal() {
    const int heal = IsHero() ? kHeroHeal : kEnemyHeal;
    IPowerUpFx* fx = IPowerUpFx::singleton.Get();
    if (fx != nullptr)
        fx->SpawnParticle(ParticleType::HealthCollectable, transform()->position(), nullptr);
    const auto maxHealth = static_cast<float>(_MaxHealth);
    // Health stops at the maximum: a hero at 95 of 100 gains 5 and ends at 100. The pop-up below
    // still shows the full 10.
    CurrentHealth = std::clamp(CurrentHealth + static_cast<float>(heal), 0.f, maxHealth);
    if (healthBarBehaviour) healthBarBehaviour->SetHealth(CurrentHealth, maxHealth, false);
    if (fx != nullptr) fx->HealPopUp(heal, transform()->position());
}

void Actor::CheckQuestion() {
    // Without a GameManager the match does not count as ended, and the cards may open.
    if (GameManager && GameManager->GameEnd) return;
    if (QuestionCanvasController* cards = QuestionCanvasController::singleton.Get())
        cards->RandomlyInitialize();
}

// `seconds` refers to the fighter's own duration member, so changes made elsewhere take effect on
// the next check. The epoch is a copy from the routine's start. The last step may overshoot, as
// when 0.01 s meets a 0.016 s frame and leaves -0.006; the End methods set the duration back to
// zero.
Routine Actor::RunDown(float& seconds, int epoch) {
    // A fall before a revive does not hold a buff: only a death that ended them all does.
    while (epoch == buffEpoch_ && seconds > 0.f) {
        seconds -= Time::deltaTime();
        co_await NextFrame();
    }
}

Routine Actor::CheckSpeedUps() {
    const int epoch = buffEpoch_;
    isSpeedUpBuffed = true;
    for (const Ref<GameObject>& object : SpeedParticleobjects) Show(object, true);
    SetMoveSpeed(kBuffedSpeed);
    SetAnimatorSpeed(kBuffedAnimatorSpeed);
    co_await RunDown(SpeedDuration, epoch);
    // RunDown returns for two reasons, used-up time or a death. After a death the buff has already
    // been ended, and ending it here could cut short one picked up since.
    if (epoch == buffEpoch_) EndSpeed();
}

void Actor::EndSpeed() {
    SetMoveSpeed(kPlainSpeed);
    SpeedDuration = 0.f;
    SetAnimatorSpeed(1.f);
    isSpeedUpBuffed = false;
    for (const Ref<GameObject>& object : SpeedParticleobjects) Show(object, false);
}

Routine Actor::CheckShieldUps() {
    const int epoch = buffEpoch_;
    isShieldpBuffed = true;
    Show(ShieldParticleObject, true);
    co_await RunDown(ShieldDuration, epoch);
    if (epoch == buffEpoch_) EndShield();
}

void Actor::EndShield() {
    ShieldDuration = 0.f;
    isShieldpBuffed = false;
    Show(ShieldParticleObject, false);
}

Routine Actor::CheckMagnet() {
    const int epoch = buffEpoch_;
    // Each countdown keeps the radius it found, while `magnetRestoreRadius_` keeps the one from
    // before any magnet, for EndBuffs. If the first pick-up finds 0.68, a second during the buff
    // finds 9, and the member stays 0.68. The flag must therefore be tested before it is set.
    const float noted = CollectCollider ? CollectCollider->radius() : kMinPickUpRadius;
    if (!isMagnetBuffed) magnetRestoreRadius_ = noted;
    isMagnetBuffed = true;
    Show(MagnetParticleObject, true);
    if (CollectCollider) CollectCollider->SetRadius(kMagnetRadius);
    co_await RunDown(MagnetDuration, epoch);
    // A later countdown noted the magnet's own radius; the per-frame clamp brings it back.
    if (epoch == buffEpoch_) EndMagnet(noted);
}

void Actor::EndMagnet(float radius) {
    MagnetDuration = 0.f;
    if (CollectCollider) CollectCollider->SetRadius(radius);
    isMagnetBuffed = false;
    // Must come before the magnet is hidden on the next line.
    LandMagnetFlights();
    Show(MagnetParticleObject, false);
}

void Actor::LandMagnetFlights() {
    if (!MagnetParticleObject) return;
    // Hiding the magnet would disable the bricks still flying to it and strand them: each goes on
    // to its slot now.
    const Transform* magnet = MagnetParticleObject->transform();
    // A brick flying to the magnet is already in `BackStack` and has the magnet as its parent,
    // which tells it from bricks already on the back. Completing its tween ends that leg
    // immediately.
    for (const Ref<Block>& block : BackStack)
        if (block && block->transform()->parent() == magnet) block->tween.Complete();
}

Routine Actor::CheckLightingUps() {
    const int epoch = buffEpoch_;
    isCloudBuffed = true;
    if (lightingController) lightingController->gameObject()->SetActive(true);
    co_await RunDown(CloudDuration, epoch);
    if (epoch == buffEpoch_) EndCloud();
}

void Actor::EndCloud() {
    CloudDuration = 0.f;
    isCloudBuffed = false;
    if (lightingController) lightingController->gameObject()->SetActive(false);
}

Routine Actor::CheckSnailUps() {
    const int epoch = buffEpoch_;
    // The caster carries no flag of its own: `isSnailBuffed` marks the slowed fighters, and the
    // caster's running snail shows only in `SnailDuration`.
    SlowOthers(true);
    co_await RunDown(SnailDuration, epoch);
    if (epoch == buffEpoch_) EndSnail();
}

void Actor::EndSnail() {
    SlowOthers(false);
    SnailDuration = 0.f;
}

void Actor::SlowOthers(bool slow) {
    if (!level) return;
    for (const Ref<IDamageable>& entry : level->Damageable) {
        // The list holds castles as well as fighters; an entry that is no fighter gives nullptr
        // and is passed over.
        Actor* other = entry ? entry->AsActor() : nullptr;
        // The dead are skipped when slowing and when restoring alike, so a fighter that dies while
        // slowed is not reached by the caster's restore; EndBuffs clears its mark and stun effect
        // instead.
        if (other == nullptr || other == this || !other->isAlive) continue;
        other->isSnailBuffed = slow;
        Show(other->StunnedParticleObject, slow);
        other->SetMoveSpeed(slow ? kSnailSpeed : kPlainSpeed);
        other->SetAnimatorSpeed(slow ? kSnailAnimatorSpeed : 1.f);
    }
}

Routine Actor::CheckMeteor() {
    // Without a controller no shower is called and `MeteorActive` keeps its value.
    if (MeteorController* meteors = MeteorController::singleton.Get()) {
        meteors->SendMeteor(*this);
        MeteorActive = true;
    }
    co_await NextFrame();
}

void Actor::SetAnimatorSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void Actor::EndBuffs() {
    // The countdowns still running stop without ending anything a second time.
    ++buffEpoch_;
    // Each End method resets speeds, radius or visuals, so it runs only for a buff that is on.
    if (isSpeedUpBuffed) EndSpeed();
    if (isShieldpBuffed) EndShield();
    // Uses the radius from before the first magnet, not the 9 a later countdown may have noted.
    if (isMagnetBuffed) EndMagnet(magnetRestoreRadius_);
    if (isCloudBuffed) EndCloud();
    // Lifts the slow-down this fighter cast on the others; the two lines after it clear the one
    // cast on itself.
    if (SnailDuration > 0.f) EndSnail();
    isSnailBuffed = false;
    Show(StunnedParticleObject, false);
}

}  // namespace game
