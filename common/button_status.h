// ButtonStatus: a shop item's state.
#pragma once

namespace game {

enum class ButtonStatus { Locked = 0, ReadyForRV = 1, Opened = 2, Selected = 3 };

}  // namespace game
