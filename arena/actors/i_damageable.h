// IDamageable: anything that can be targeted and damaged (actors and castles).
#pragma once

#include "common/prelude.h"
#include "engine/core/transform.h"

namespace game {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual Transform* transform() const = 0;
};

}  // namespace game
