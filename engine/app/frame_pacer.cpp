/*
 * Sleeps off what is left of each frame against a running deadline, so an overlong sleep shortens
 * the next one instead of adding up.
 */
#include "engine/app/frame_pacer.h"

#include <chrono>
#include <thread>

namespace engine {

FramePacer::FramePacer(const RealClock& clock, Sleep sleep)
    : clock_(clock), sleep_(std::move(sleep)) {
    if (!sleep_)
        sleep_ = [](double seconds) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        };
}

void FramePacer::Wait(int framesPerSecond) {
    const double interval = 1.0 / framesPerSecond;
    const double now = clock_.Now();
    const double next = deadline_ ? *deadline_ + interval : now;
    // At 50 frames per second, 15 ms late keeps the schedule; 25 ms restarts it.
    if (!deadline_ || now - next > interval) {
        deadline_ = now;
        return;
    }
    deadline_ = next;
    if (next > now) sleep_(next - now);
}

}  // namespace engine
