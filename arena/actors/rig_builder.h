// RigBuilder: a fighter's carrying pose (arms held on the stack). Enabled while bricks are carried.
#pragma once

#include "common/prelude.h"
#include "engine/core/component.h"

namespace game {

class RigBuilder : public Behaviour {};

}  // namespace game
