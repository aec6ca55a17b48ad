/*
 * Passes the button's click on as a `Close` of the tournament.
 */
#include "tournament/button_close_tournament_page.h"

#include "tournament/m_tournament.h"

namespace game {

void ButtonCloseTournamentPage::OnClick(M_Tournament& tournament) {
    tournament.Close();
}

}  // namespace game
