// Where input comes from. The input service asks its source for the state of the devices once per
// frame, at the start of the input phase (before UI events); everything else (edges, finger events,
// UI dispatch) is derived from those samples. Sources: the windowed front end, `ScriptedInput` in
// tests, an autoplay driver for headless runs.
#pragma once

#include <bitset>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

/// The state of the devices at one instant.
struct InputSnapshot {
    /// Primary pointer (mouse or first finger), screen pixels, origin bottom-left.
    Vector2 pointerPosition;
    bool pointerPressed = false;
    /// Keys held down, indexed by KeyCode.
    std::bitset<kKeyCodeCount> keys;

    bool Key(KeyCode key) const { return keys.test(static_cast<std::size_t>(key)); }
    void SetKey(KeyCode key, bool down) { keys.set(static_cast<std::size_t>(key), down); }
};

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Brings `state` up to now. On entry it holds the previous sample, so a source only writes
    /// what changed. Called once per frame on the main thread.
    virtual void Sample(InputSnapshot& state) = 0;
};

}  // namespace engine
