// A timed routine that waits `seconds` of scaled game time (stalling at time scale 0), then runs
// `action` once. Start it on a host component; it ends with its host.
#pragma once

#include <functional>

#include "common/prelude.h"
#include "engine/core/routine.h"

namespace game {

Routine DelayedAction(std::function<void()> action, float seconds);

}  // namespace game
