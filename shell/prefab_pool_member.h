// PrefabPoolMember: the tag a pool puts on every object it makes, so the object can find its way
// back. Each pool kind derives its own member type (`SimplePool::PoolMember`,
// `SimpleBlockPoolMember`), so a pool's give-back and its DespawnAll only see their own objects.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/core/component.h"

namespace game {

class PrefabPool;

class PrefabPoolMember : public Component {
public:
    /// Shared, so a member that outlives its pool's owner (scene teardown) never dangles.
    std::shared_ptr<PrefabPool> myPool;
    /// True while the object waits on its pool's stack; giving it back again does nothing.
    bool inPool = false;
};

}  // namespace game
