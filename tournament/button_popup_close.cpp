/*
 * Accepts one click per enabling: `OnEnable` unlocks the button and `OnClick` locks it before
 * closing the popup.
 */
#include "tournament/button_popup_close.h"

#include "tournament/m_tournament.h"

namespace game {

void ButtonPopupClose::OnEnable() {
    TournamentPageButton::OnEnable();
    if (CurrentButton) CurrentButton->SetInteractable(true);
}

void ButtonPopupClose::OnClick(M_Tournament& tournament) {
    if (CurrentButton) CurrentButton->SetInteractable(false);
    tournament.ClosePopup();
}

}  // namespace game
