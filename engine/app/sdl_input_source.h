// SdlInputSource: the window's devices as the engine's input source.
//
// The front end hands it every SDL event (`Handle`) before the frame; the input service samples
// it in the frame's input phase. The mouse's left button, or the first finger down, is the primary
// pointer; positions go through the letterbox into screen pixels (origin bottom-left). Mouse events
// SDL makes up from touches are ignored, so a touch counts once. A press released before any
// sample is still seen: pressed in one sample, released in the next. Losing the focus releases
// every key and the pointer.
#pragma once

#include <SDL.h>

#include "engine/app/letterbox.h"
#include "engine/input/input_source.h"

namespace engine {

class SdlInputSource final : public InputSource {
public:
    /// `letterbox` maps drawable pixels to screen pixels; `pixelsPerPoint` is the drawable's size
    /// over the window's (high-density displays report the mouse in points).
    void Handle(const SDL_Event& event, const Letterbox& letterbox, Vector2 pixelsPerPoint);
    void Sample(InputSnapshot& state) override;

private:
    void Press(bool down);
    void MoveTo(Vector2 screen) { state_.pointerPosition = screen; }
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, const Letterbox& letterbox);

    InputSnapshot state_;
    bool pressSampled_ = true;
    bool releasePending_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace engine
