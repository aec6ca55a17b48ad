// SearchingPlayers: the matchmaking overlay of the `Game` scene. It must exist before the level
// spawns, since the level subscribes to `Onbootcompleted` when it is created.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class SearchingPlayers : public MonoBehaviour {
public:
    static inline SingletonSlot<SearchingPlayers> singleton;
    /// Raised once when every enemy has been revealed; cleared after it fires.
    Event<> Onbootcompleted;

    void Awake() override;
};

}  // namespace game
