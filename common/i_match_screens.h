// IMatchScreens: the match's screens as the match reaches them (the screens live above it): the
// end screens it starts, the in-match HUD it hides, and the clock the screens own.
#pragma once

#include <string>

#include "engine/math/vector3.h"

namespace game {

class IMatchScreens {
public:
    virtual ~IMatchScreens() = default;
    virtual void ShowGameOver() = 0;
    virtual void ShowWinGame() = 0;
    virtual void ShowTimeIsUp() = 0;
    /// Stores a tournament battle's result; a match outside the tournament stores nothing.
    virtual void StoreTournamentResult(bool /*won*/) {}
    /// Shows or hides the in-match HUD.
    virtual void ShowInGameHud(bool show) = 0;
    /// Slides in the defeat banner with `text`.
    virtual void ShowDefeated(const std::string& text) = 0;
    /// The near-miss pop-up at a world position.
    virtual void PopNearMiss(engine::Vector3 pos) = 0;
    /// Clock seconds played in this match; 0 before the clock exists.
    virtual float TimePassed() const = 0;
};

}  // namespace game
