// Sequence: a tween handle whose timeline holds other tweens and callbacks.
//
// Build it completely in the frame it is made: once it starts, additions are refused with an
// error. A tween added to a sequence must be fresh (not started, in no other sequence); from then
// on the sequence drives it: its own delay shifts its place, its loops play inside (endless counts
// as one), and it cannot be controlled or killed on its own. Each nested tween reads its start
// value when the sequence reaches it, so tweens of one property in a row chain naturally.
//
// Callbacks fire when playback passes their time going forward (yoyo returns skip them); items
// at the same time run in the order they were added. Loops restart or yoyo the whole timeline
// (Incremental counts as Restart). The sequence's own ease is not applied to its timeline.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : Tween(id) {}

    /// At the current end of the timeline.
    Sequence& Append(const Tween& tween);
    /// At the same time as the last tween or callback added.
    Sequence& Join(const Tween& tween);
    /// At `at` seconds from the start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// Adds `seconds` before everything already there.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
};

}  // namespace engine
