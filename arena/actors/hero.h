// Hero: the player's fighter, one per match, steered by the joystick. Its health comes from the
// user record, its start boosts from the menu; it speeds up while it faces nearby enemies, and its
// death loses the match.
#pragma once

#include <vector>

#include "arena/actors/actor.h"
#include "arena/camera_input/player_view.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game {

class Enemy;

class Hero : public Actor, public PlayerView {
public:
    static constexpr float kChaseRadius = 10.f;
    static constexpr float kChaseAngle = 30.f;
    static constexpr float kChaseGain = 0.0007f;
    static constexpr float kChaseLoss = 0.015f;
    static constexpr float kMinSpeed = 8.f;
    static constexpr float kMaxSpeed = 12.f;
    static constexpr int kDefaultMaxHealth = 100;

    Event<> OnPlayerDie;
    /// Enemies within `kChaseRadius`.
    std::vector<Ref<Enemy>> ChasingEnemies;
    /// Set by a castle upgrade; the upgrade interstitial reads it.
    bool CastleAddWatch = false;
    static inline SingletonSlot<Hero> m_instance;

    /// Installs the hero's lookup behind `PlayerView::Live()`.
    Hero();
    /// The live hero: the cached one, else the first active hero in the scene (cached), or nullptr.
    static Hero* Singleton();

    Transform* Body() const override { return transform(); }
    std::vector<int> HoldingLevels() const override { return CastleLevels(); }
    void HoldFire() override;
    void OpenFire() override { isAttack = true; }
    Transform* HomePlace() const override { return HomeCastlePlace(); }
    void DanceHome() const override { DanceOnCastles(); }
    void TakeCard(Collectabletype type) override { CollectableEffect(type); }

    bool IsHero() const override { return true; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Collect(Collider* other, Block* block) override;
    void Die() override;
    /// True while the fallen hero may still be offered its one revive.
    bool CanRevive() const;
    /// The hero falls and the revive offer opens.
    void CheckRevive();
    /// Health gone: the hero falls for its one revive offer while it may, otherwise it dies.
    void FallOrDie();

private:
    void OnHealthOut() override { FallOrDie(); }
    /// The joystick's speed.
    void SetMoveSpeed(float speed) override;
    void ReadHealth();
    /// Puts on the hat and costume the shop has equipped.
    void Dress();
    Routine StartScans();
    Routine StartBoosts();
    void Bump(Actor& other) override;
    /// The fighter's contacts, then an active power-up it touched.
    void OnTriggerEnter(Collider* other) override;
    void TrackChasers();
    void RetuneSpeed();

    HandlerKey kickOff_;
};

}  // namespace game
