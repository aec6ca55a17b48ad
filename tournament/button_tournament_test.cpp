/*
 * Opens the popup or the page on a click, as `IsPopup` selects.
 */
#include "tournament/button_tournament_test.h"

#include "tournament/m_tournament.h"

namespace game {

void ButtonTournamentTest::OnClick(M_Tournament& tournament) {
    if (IsPopup)
        tournament.OpenPopup();
    else
        tournament.Open();
}

}  // namespace game
