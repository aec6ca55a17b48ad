// RewardType: what a reward card or a map chest holds: a shop item or coins.
#pragma once

namespace game {

enum class RewardType { Item = 0, GemSmall = 1, GemMedium = 2, GemBig = 3 };

}  // namespace game
