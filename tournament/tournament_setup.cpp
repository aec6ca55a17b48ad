/*
 * Zeroes one stored preference and one M_Tournament flag as soon as the object awakes.
 */
#include "tournament/tournament_setup.h"

#include "engine/io/player_prefs.h"
#include "tournament/m_tournament.h"

namespace game {

void TournamentSetup::Awake() {
    PlayerPrefs::SetInt("TournamentNewSession", 0);
    M_Tournament::SetBattlePlayIsClick(0);
}

}  // namespace game
