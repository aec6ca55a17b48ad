// ButtonPopupClose: closes the tournament's invitation popup. It takes one click per showing:
// the click makes it non-interactable, and it is interactable again whenever it is enabled.
#pragma once

#include "tournament/tournament_page_button.h"

namespace game {

class ButtonPopupClose : public TournamentPageButton {
public:
    void OnEnable() override;

protected:
    void OnClick(M_Tournament& tournament) override;
};

}  // namespace game
