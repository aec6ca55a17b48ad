// ConfettiAndMoneyCanvas: marks the canvas of the confetti and coin effects; no behaviour.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class ConfettiAndMoneyCanvas : public MonoBehaviour {};

}  // namespace game
