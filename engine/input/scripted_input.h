// ScriptedInput: an input source that plays back commands, for tests and demos.
//
// Each command takes effect in a given sample: `inFrames` counts samples from now, so 0 means the
// next frame's input phase, 1 the one after. Commands due in the same sample apply in the order
// they were given, and the pointer keeps its state between commands. Install it with
// `Input::SetSource(&script)`; it must outlive its use by the engine.
//
//   ScriptedInput script;
//   Input::SetSource(&script);
//   script.Drag({100, 100}, {300, 100}, 10);  // press now, 10 moves, release on the 11th frame
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input_source.h"

namespace engine {

class ScriptedInput final : public InputSource {
public:
    void Press(Vector2 position, int inFrames = 0);
    void Move(Vector2 position, int inFrames = 0);
    void Release(int inFrames = 0);
    void KeyDown(KeyCode key, int inFrames = 0);
    void KeyUp(KeyCode key, int inFrames = 0);
    /// Key down now and up `holdFrames` samples later ([Limit: >= 1]).
    void TapKey(KeyCode key, int holdFrames = 1, int inFrames = 0);
    /// Press at `from`, move in `steps` equal steps to `to` (one per frame), release one frame
    /// after the last move. [Limit: steps >= 1]
    void Drag(Vector2 from, Vector2 to, int steps, int inFrames = 0);
    /// Press and release on the next frame.
    void Click(Vector2 position, int inFrames = 0);

    bool Idle() const { return pending_.empty(); }
    void Sample(InputSnapshot& state) override;

private:
    enum class Kind { Press, Move, Release, KeyDown, KeyUp };
    struct Command {
        uint64_t sample;
        Kind kind;
        Vector2 position;
        KeyCode key;
    };
    void Schedule(int inFrames, Kind kind, Vector2 position = {}, KeyCode key = KeyCode::None);
    static void Apply(const Command& command, InputSnapshot& state);

    std::vector<Command> pending_;
    uint64_t samples_ = 0;
};

}  // namespace engine
