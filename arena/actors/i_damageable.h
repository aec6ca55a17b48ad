// IDamageable: anything that can be targeted and damaged (actors and castles).
#pragma once

#include "engine/core/transform.h"
#include "shell/prelude.h"

namespace game {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual Transform* transform() const = 0;
};

}  // namespace game
