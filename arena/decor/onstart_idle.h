// OnstartIdle: an animation state behaviour that marks the idle state; it does nothing.
#pragma once

#include "common/prelude.h"
#include "engine/anim/state_machine_behaviour.h"

namespace game {

class OnstartIdle : public StateMachineBehaviour {};

}  // namespace game
