/*
 * Folds SDL events into a running snapshot that Sample copies out. Mouse and finger events share
 * MoveTo and Press, with the position set first so that a press lands where it happened. Press and
 * Sample cooperate through two flags that hold back a release until the press before it has been
 * sampled.
 */
#include "engine/app/sdl_input_source.h"

#include "engine/app/sdl_key_map.h"

namespace engine {

void SdlInputSource::Handle(const SDL_Event& event, const Letterbox& letterbox,
                            Vector2 pixelsPerPoint) {
    // With a ratio of 2, a mouse at 100 points is at drawable pixel 200 before the letterbox
    // mapping.
    const auto fromPoints = [&](int x, int y) {
        return letterbox.DrawableToScreen(
            {static_cast<float>(x) * pixelsPerPoint.x, static_cast<float>(y) * pixelsPerPoint.y});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                MoveTo(fromPoints(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            MoveTo(fromPoints(event.button.x, event.button.y));
            Press(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type, letterbox);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym); key != KeyCode::None)
                state_.SetKey(key, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Key releases that happen while another window has the focus may not arrive here, so
            // held keys would otherwise stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                state_.keys.reset();
                Press(false);
            }
            break;
        default:
            break;
    }
}

void SdlInputSource::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type,
                                  const Letterbox& letterbox) {
    // The first finger down is remembered by id until it lifts. A second finger is ignored
    // meanwhile, and stays ignored after that until some finger goes down anew.
    if (type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = finger.fingerId;
    } else if (!fingerDown_ || finger.fingerId != finger_) {
        return;  // not the primary finger
    }
    // Finger positions are fractions of the window.
    const Vector2 drawable = letterbox.drawableSize();
    MoveTo(letterbox.DrawableToScreen({finger.x * drawable.x, finger.y * drawable.y}));
    if (type == SDL_FINGERDOWN) Press(true);
    if (type == SDL_FINGERUP) {
        fingerDown_ = false;
        Press(false);
    }
}

// Down then up before a sample sets `releasePending_` and leaves the pointer pressed; Sample
// reports it pressed and then clears it, so the following sample sees the release. Once a press
// has been sampled, a release applies at once.
void SdlInputSource::Press(bool down) {
    if (down) {
        state_.pointerPressed = true;
        pressSampled_ = false;
        // A new press cancels a waiting release, so down, up, down between two samples reads as
        // one held press.
        releasePending_ = false;
    } else if (!pressSampled_) {
        releasePending_ = state_.pointerPressed;
    } else {
        state_.pointerPressed = false;
    }
}

void SdlInputSource::Sample(InputSnapshot& state) {
    // The copy comes before the pending release is applied, or a quick tap would never be
    // reported.
    state = state_;
    pressSampled_ = true;
    if (releasePending_) {
        state_.pointerPressed = false;
        releasePending_ = false;
    }
}

}  // namespace engine
