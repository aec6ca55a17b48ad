// PlayerView: the hero as the folders below the fighters see it (the camera, the stick, the
// follower, the match's win and the pick-ups): its body, its castles, its throwing and the card
// effects it takes. `Live()` answers what the hero's own
// lookup answers, each time it is asked; the hero installs that lookup when it is made.
#pragma once

#include <vector>

#include "common/collectabletype.h"
#include "common/prelude.h"
#include "engine/core/transform.h"

namespace game {

class PlayerView {
public:
    virtual ~PlayerView() = default;
    virtual Transform* Body() const = 0;
    /// The level of each of the hero's castles.
    virtual std::vector<int> HoldingLevels() const = 0;
    /// The stick is touched: no throwing, the aiming rig straight.
    virtual void HoldFire() = 0;
    /// The stick is let go: the hero throws at what it sees.
    virtual void OpenFire() = 0;
    /// Where the hero's home castle stands, or nullptr.
    virtual Transform* HomePlace() const = 0;
    /// The win: the hero's castles' archers dance.
    virtual void DanceHome() const = 0;
    /// A card the hero picked takes effect.
    virtual void TakeCard(Collectabletype type) = 0;

    /// The live hero, or nullptr.
    static PlayerView* Live() { return live != nullptr ? live() : nullptr; }
    static inline PlayerView* (*live)() = nullptr;
};

}  // namespace game
