// BowWeapon: an archer's bow. From the kick-off on, while its archer has a target, the attack
// routine keeps the archer's shooting loop ("Fire") going at random intervals; each loop's event
// looses one arrow on a short arc at the target with some spread, or at the last target's last
// place. Without a target the bow settles back to its rest pose.
#pragma once

#include "arena/castles/weapon.h"
#include "common/prelude.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/math/vector3.h"

namespace game {

class Archer;
class Castle;

class BowWeapon : public Weapon {
public:
    static constexpr float kHeroSpread = 2.2f;
    static constexpr float kEnemySpread = 1.5f;
    static constexpr float kLostSpread = 2.8f;
    static constexpr float kSpreadBack = -0.2f;
    static constexpr float kSideSpread = 1.5f;
    static constexpr float kJumpPower = 2.5f;
    static constexpr float kFlightSeconds = 0.35f;
    static constexpr float kFakeArrowSeconds = 0.5f;
    static constexpr float kTurnRate = 20.f;

    Ref<game::Archer> archer;
    Ref<Castle> castle;
    /// The arrow shown on the string while drawing.
    Ref<GameObject> ArrowFakeDraw;
    /// The rest pose: local Euler angles when made.
    Vector3 lookRotation;
    Coroutine MyCouroutine;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Looses one arrow.
    void Fire();
    /// The endless attack routine.
    Routine PrepareToAttack();
    /// Shows the drawn arrow, then waits a little.
    Routine EnableFakeArrow();

private:
    void KickOff();
    void StartAttack();
    void StopAttack();
    bool HasTarget() const;
    void SetFire(bool on) const;
};

}  // namespace game
