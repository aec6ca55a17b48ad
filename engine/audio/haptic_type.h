// The haptic patterns the game asks for; a device front end maps each to its own vibration.
#pragma once

namespace engine {

enum class HapticType { SoftImpact, Success, Failure };

}  // namespace engine
