// ButtonType: how a shop item unlocks.
#pragma once

namespace game {

enum class ButtonType { None = 0, Random = 1, LevelNumber = 2, Rewarded = 3, Money = 4 };

}  // namespace game
