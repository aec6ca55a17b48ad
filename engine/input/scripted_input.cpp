/*
 * Turns scripted calls into commands stamped with an absolute sample number and replays them as
 * the engine samples. Pointer and key calls end in Schedule, which keeps pending_ sorted, so
 * Sample only takes due commands from the front. Both sides share samples_, which counts finished
 * samples and so is also the number of the next one.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>

namespace engine {

void ScriptedInput::Press(Vector2 position, int inFrames) {
    Schedule(inFrames, Kind::Press, position);
}

void ScriptedInput::Move(Vector2 position, int inFrames) {
    Schedule(inFrames, Kind::Move, position);
}

void ScriptedInput::Release(int inFrames) {
    Schedule(inFrames, Kind::Release);
}

void ScriptedInput::KeyDown(KeyCode key, int inFrames) {
    Schedule(inFrames, Kind::KeyDown, {}, key);
}

void ScriptedInput::KeyUp(KeyCode key, int inFrames) {
    Schedule(inFrames, Kind::KeyUp, {}, key);
}

void ScriptedInput::TapKey(KeyCode key, int holdFrames, int inFrames) {
    KeyDown(key, inFrames);
    // A hold of at least 1 keeps the release out of the press's sample; applied together, they
    // would cancel out before the service could see an edge.
    KeyUp(key, inFrames + std::max(holdFrames, 1));
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int steps, int inFrames) {
    steps = std::max(steps, 1);
    Press(from, inFrames);
    // From x = 100 to 300 in 4 steps, the moves land on 150, 200, 250 and 300 in samples 1 to 4
    // after the press, and the release follows in sample 5.
    for (int i = 1; i <= steps; ++i)
        Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps), inFrames + i);
    Release(inFrames + steps + 1);
}

void ScriptedInput::Click(Vector2 position, int inFrames) {
    Press(position, inFrames);
    Release(inFrames + 1);
}

void ScriptedInput::Schedule(int inFrames, Kind kind, Vector2 position, KeyCode key) {
    // After 7 samples, a delay of 2 gives sample 9. Negative delays count as 0.
    const uint64_t sample = samples_ + static_cast<uint64_t>(std::max(inFrames, 0));
    // Keep the list ordered by sample and, within a sample, by the order of the calls.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), sample,
                               [](uint64_t s, const Command& c) { return s < c.sample; });
    pending_.insert(at, Command{sample, kind, position, key});
}

void ScriptedInput::Apply(const Command& command, InputSnapshot& state) {
    switch (command.kind) {
        case Kind::Press:
            state.pointerPressed = true;
            state.pointerPosition = command.position;
            break;
        case Kind::Move:
            state.pointerPosition = command.position;
            break;
        case Kind::Release:
            state.pointerPressed = false;
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            state.SetKey(command.key, command.kind == Kind::KeyDown);
            break;
    }
}

void ScriptedInput::Sample(InputSnapshot& state) {
    std::size_t applied = 0;
    while (applied < pending_.size() && pending_[applied].sample <= samples_)
        Apply(pending_[applied++], state);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
    ++samples_;
}

}  // namespace engine
