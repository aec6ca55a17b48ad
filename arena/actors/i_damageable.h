// IDamageable: anything that can be targeted and damaged (actors and castles).
#pragma once

#include "common/prelude.h"
#include "engine/core/transform.h"

namespace game {

class Actor;
class Castle;
class SiegeTarget;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual Transform* transform() const = 0;
    /// What this target is, without a cross-cast: the scans ask every frame.
    virtual Actor* AsActor() { return nullptr; }
    virtual Castle* AsCastle() { return nullptr; }
    virtual SiegeTarget* AsSiegeTarget() { return nullptr; }
};

}  // namespace game
