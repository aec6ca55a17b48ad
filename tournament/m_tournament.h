// M_Tournament: the daily tournament. For now only what a match asks of it: whether the match is
// a tournament battle.
#pragma once

#include "common/prelude.h"
#include "engine/io/player_prefs.h"

namespace game {

class M_Tournament {
public:
    /// 1 from a battle start until the menu scene starts again.
    static int BattlePlayIsClick() { return PlayerPrefs::GetInt("BattlePlayIsClick", 0); }
};

}  // namespace game
