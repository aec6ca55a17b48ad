// ButtonCloseTournamentPage: the tournament page's own close button.
#pragma once

#include "tournament/tournament_page_button.h"

namespace game {

class ButtonCloseTournamentPage : public TournamentPageButton {
protected:
    void OnClick(M_Tournament& tournament) override;
};

}  // namespace game
