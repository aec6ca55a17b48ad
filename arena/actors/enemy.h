// Enemy: an AI fighter moved by a navigation-mesh agent.
#pragma once

#include "arena/actors/actor.h"
#include "common/prelude.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_mesh_agent.h"

namespace game {

class Hero;

class Enemy : public Actor {
public:
    Ref<game::Hero> Hero;
    Ref<NavMeshAgent> agent;
    float anger = 0.f;

    /// Sends the enemy back to the bricks; the choice of brick comes with the AI.
    void GoBackToCollect() {}
    /// Halts the agent while a castle takes its bricks.
    void StopForPour();
    /// Lets a halted agent go on.
    void ResumeAfterPour();
};

}  // namespace game
