// ButtonOpenTournamentPage: opens the tournament page. While enabled it pulses, growing to
// (1.08, 1.12, 1.12) and back over 0.65 s each way without end.
#pragma once

#include "tournament/tournament_page_button.h"

namespace game {

class ButtonOpenTournamentPage : public TournamentPageButton {
public:
    static constexpr float kPulseSeconds = 0.65f;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClick(M_Tournament& tournament) override;
};

}  // namespace game
