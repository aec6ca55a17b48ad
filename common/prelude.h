// Game code lives in namespace `game` and reads the platform layer's names unqualified.
#pragma once

namespace engine {}

namespace game {
using namespace engine;
}  // namespace game
