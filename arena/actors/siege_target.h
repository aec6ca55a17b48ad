// SiegeTarget: a castle as a fighter's meteor shower sees it (the castles live above the
// fighters): where it stands, whether it still holds 0 or more, who holds it, and the damage.
// `IDamageable::AsSiegeTarget` finds it among the level's targets.
#pragma once

#include "common/prelude.h"
#include "engine/core/transform.h"

namespace game {

class Actor;

class SiegeTarget {
public:
    virtual ~SiegeTarget() = default;
    virtual Transform* transform() const = 0;
    /// Holds 0 or more; a neutral castle holds less.
    virtual bool Standing() const = 0;
    /// Among `fighter`'s castles.
    virtual bool HeldBy(const Actor& fighter) const = 0;
    virtual void GetDamage(int damageget) = 0;
};

}  // namespace game
