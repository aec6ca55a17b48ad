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
};

}  // namespace game
