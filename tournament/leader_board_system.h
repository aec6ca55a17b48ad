// LeaderBoardSystem: the end-of-level ranking leaderboard of the `Game` scene; the level-end
// screens open it. For now it is the scene object the HUD hands on.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class LeaderBoardSystem : public MonoBehaviour {};

}  // namespace game
