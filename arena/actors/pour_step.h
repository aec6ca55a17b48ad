// PourStep: how an owner standing in a drop circle hands over its bricks, one per `kSeconds` (plus
// a frame or two), the same for a castle, a ballista and a neutral castle being captured.
//
// Each step halts an enemy owner, switches its rig off with the last brick and sends an owner with
// no brick left collecting; with bricks the hero hears and feels the drop and the caller takes one.
// `Intake` is the loop a castle and a ballista run over their `PourTarget`.
#pragma once

#include "common/prelude.h"
#include "engine/core/routine.h"

namespace game {

class Actor;

/// What a castle or a ballista tells the intake loop.
class PourTarget {
public:
    /// The owner whose bricks are poured, or nullptr.
    virtual Actor* PourOwner() const = 0;
    /// Whether `owner` may pour in this pass.
    virtual bool ReadyToPour(const Actor& owner) const = 0;
    /// Takes `owner`'s top brick.
    virtual void TakePouredBrick(Actor& owner) = 0;

protected:
    ~PourTarget() = default;
};

class PourStep {
public:
    static constexpr float kSeconds = 0.075f;

    /// One step of the hand-over; true when `owner` still has a brick for the caller to take.
    static bool HaltAndOfferBrick(Actor& owner);
    /// The drop-circle mark of this frame: set on every other frame only while `owner` stands
    /// `inside` with bricks, so each intake pass starts from a fresh mark.
    static bool NextInsideMark(bool inside, bool previous, const Actor& owner);
    /// The endless intake loop of `target`; `running`, when given, is true while the loop lives.
    static Routine Intake(PourTarget& target, bool* running);
};

}  // namespace game
