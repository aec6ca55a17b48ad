// MatchStatus: a tournament match result, stored as its value.
#pragma once

namespace game {

enum class MatchStatus { NotPlayed = 0, Win = 1, Lose = -1 };

}  // namespace game
