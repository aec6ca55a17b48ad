// FramePacer: holds the windowed loop to a frame rate against a real clock.
//
// Each `Wait` ends a frame: it sleeps until one interval after the previous frame's end. A frame
// that ran more than a whole interval late starts the schedule over from now instead of letting
// the following frames rush to catch up. The first call only starts the schedule.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/clock.h"

namespace engine {

class FramePacer {
public:
    /// Sleeps for the given number of seconds.
    using Sleep = std::function<void(double)>;

    /// `clock` must outlive the pacer. The default sleep is the thread's.
    explicit FramePacer(const RealClock& clock, Sleep sleep = {});

    /// [Limit: framesPerSecond > 0]
    void Wait(int framesPerSecond);
    /// Forgets the schedule (after a pause in which no frames ran).
    void Reset() { deadline_.reset(); }

private:
    const RealClock& clock_;
    Sleep sleep_;
    std::optional<double> deadline_;
};

}  // namespace engine
