// ButtonTournamentTest: shows the tournament's invitation again (`IsPopup`) or its page.
#pragma once

#include "tournament/tournament_page_button.h"

namespace game {

class ButtonTournamentTest : public TournamentPageButton {
public:
    bool IsPopup = false;

protected:
    void OnClick(M_Tournament& tournament) override;
};

}  // namespace game
