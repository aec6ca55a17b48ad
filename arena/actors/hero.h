// Hero: the player's fighter, one per match, steered by the joystick.
#pragma once

#include "arena/actors/actor.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/event.h"

namespace game {

class Hero : public Actor {
public:
    Event<> OnPlayerDie;
    /// Set by a castle upgrade; the upgrade interstitial reads it.
    bool CastleAddWatch = false;
    static inline SingletonSlot<Hero> m_instance;

    /// The live hero: the cached one, else the first active hero in the scene (cached), or nullptr.
    static Hero* Singleton();

    void Awake() override {
        m_instance = this;
        Actor::Awake();
    }
};

}  // namespace game
