// DropIntake: the step that castles and ballistas share when their owner stands in the drop
// circle: an enemy owner halts, the rig goes off with the last brick, an owner with no brick left
// is sent collecting; with bricks the hero hears and feels the drop and the caller takes one.
#pragma once

#include "common/prelude.h"

namespace game {

class Actor;

class DropIntake {
public:
    /// True when `owner` has a brick for the caller to take.
    static bool Begin(Actor& owner);
};

}  // namespace game
