/*
 * Runs a meteor shower as a chain of coroutines: FireMeteor picks the castles and awaits Bombard
 * for one after another, Bombard starts the falls through Drop, and the end of each fall tween
 * calls Impact. Caller, castles and meteors are held as Refs and tested again after waits, because
 * a shower spans many frames and they can vanish meanwhile. Showers may overlap and share
 * DamageablesInRange, so each walks its own local list.
 */
#include "arena/actors/meteor_controller.h"

#include <algorithm>

#include "arena/actors/actor.h"
#include "arena/actors/i_power_up_fx.h"
#include "arena/actors/siege_target.h"
#include "arena/match/level.h"
#include "arena/match/particle_manager.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "shell/simple_pool.h"

namespace game {
namespace {

bool Listed(const std::vector<Ref<IDamageable>>& list, const IDamageable* d) {
    return std::find(list.begin(), list.end(), d) != list.end();
}

}  // namespace

void MeteorController::Start() {
    singleton = this;
    if (MeteorPrefab != nullptr) SimplePool::Preload(MeteorPrefab, kPreloaded);
}

void MeteorController::SendMeteor(Actor& actor) {
    StartCoroutine(FireMeteor(&actor));
}

Routine MeteorController::FireMeteor(Ref<Actor> actor) {
    // Read once and kept, so a hero's shower still gives the camera back at the end if the hero is
    // gone by then.
    const bool hero = actor && actor->IsHero();
    if (hero)
        if (IPowerUpFx* fx = IPowerUpFx::singleton.Get())
            fx->SetCameraDistance(kShowerCameraDistance);
    DamageablesInRange.clear();
    std::vector<Ref<IDamageable>> targets;
    Level* level = Level::Singleton();
    // Each actor entry costs one frame, so ten actors spread the scan over ten frames. The list
    // can change during those waits, which is why it is walked by index against its current size.
    for (std::size_t i = 0; level != nullptr && i < level->Damageable.size(); ++i) {
        IDamageable* d = level->Damageable[i].Get();
        if (d == nullptr) continue;
        if (d->AsActor() != nullptr) {
            co_await NextFrame();
            continue;
        }
        SiegeTarget* castle = d->AsSiegeTarget();
        if (castle == nullptr) continue;
        // An entry can come up twice when the list shifts during a wait: it is not added again,
        // and it is dropped if it no longer stands.
        const bool listed = Listed(targets, d);
        if (!listed && actor && !castle->HeldBy(*actor) && castle->Standing())
            targets.emplace_back(d);
        else if (listed && !castle->Standing())
            std::erase(targets, d);
    }
    DamageablesInRange = targets;
    for (const Ref<IDamageable>& target : targets)
        if (IDamageable* d = target.Get(); d != nullptr && d->AsSiegeTarget() != nullptr)
            co_await Bombard(actor, Ref<SiegeTarget>(d->AsSiegeTarget()));
    // Outlasts the 0.5 s fall, so the last meteors land before the camera moves back and the
    // caller's MeteorActive is cleared.
    co_await WaitForSeconds(1.f);
    if (hero)
        if (IPowerUpFx* fx = IPowerUpFx::singleton.Get()) fx->SetCameraDistance();
    if (actor) actor->MeteorActive = false;
    co_await NextFrame();
}

Routine MeteorController::Bombard(Ref<Actor> actor, Ref<SiegeTarget> castle) {
    if (actor && actor->IsHero())
        if (IPowerUpFx* fx = IPowerUpFx::singleton.Get())
            fx->ShakeCamera(kShakeIntensity, kShakeSeconds);
    // The upper bound is exclusive for integers, hence the + 1. At 7 damage each, 4 to 7 meteors
    // take 28 to 49 from one castle.
    const int count = Random::Range(kMinMeteors, kMaxMeteors + 1);
    for (int i = 0; i < count && castle; ++i) {
        Drop(actor, castle, castle->transform()->position());
        co_await WaitForSeconds(Random::Range(0.1f, 0.4f));
    }
}

void MeteorController::Drop(const Ref<Actor>& actor, const Ref<SiegeTarget>& castle,
                            const Vector3& centre) {
    // One random offset serves both ends, so the path slants inward: with u = (1, 0) the meteor
    // starts 15 to the side and lands 3 to the side, 30 lower.
    const Vector2 u = Random::insideUnitCircle();
    const Vector3 from{centre.x + kSpawnSpread * u.x, centre.y + kDropHeight,
                       centre.z + kSpawnSpread * u.y};
    const Vector3 to{centre.x + kImpactSpread * u.x, centre.y, centre.z + kImpactSpread * u.y};
    GameObject* meteor = SimplePool::Spawn(MeteorPrefab, from, Quaternion::identity);
    if (meteor == nullptr) return;
    const bool byHero = actor && actor->IsHero();
    // The callback holds Refs and a plain flag, so the hit lands correctly even if the caller
    // disappears during the fall.
    TransformTweens::Move(meteor->transform(), to, kFallSeconds)
        .SetEase(Ease::OutExpo)
        .SetLink(this)
        .OnComplete(
            [self = Ref<MeteorController>(this), byHero, castle, rock = Ref<GameObject>(meteor)] {
                if (self) self->Impact(byHero, castle, rock);
            });
}

void MeteorController::Impact(bool byHero, const Ref<SiegeTarget>& castle,
                              const Ref<GameObject>& meteor) {
    // The damage comes before the meteor check, so a meteor lost on the way still counts; only its
    // explosion, haptic and despawn are skipped.
    if (castle) castle->GetDamage(kDamage);
    if (!meteor) return;
    if (ParticleManager* effects = ParticleManager::Singleton())
        effects->SpawnParticle(ParticleType::MeteorExplosion, meteor->transform()->position(),
                               kExplosionSeconds);
    if (byHero) Haptics::Play(HapticType::Failure);
    StartCoroutine(Despawner(meteor));
}

Routine MeteorController::Despawner(Ref<GameObject> obj) {
    co_await NextFrame();
    if (obj) SimplePool::Despawn(obj.Get());
}

}  // namespace game
