// ICollectNotifier: what a fighter can collect (a brick, a power-up pick-up). The collected object
// raises `OnCollect` once with the collecting fighter and then clears it, so a fighter heading for
// it can pick a new target when someone else takes it.
#pragma once

#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"

namespace game {

class Actor;

class ICollectNotifier {
public:
    virtual ~ICollectNotifier() = default;
    virtual Transform* transform() const = 0;
    virtual Event<Actor*>& OnCollect() = 0;
};

}  // namespace game
