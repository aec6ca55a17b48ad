/*
 * Translates SDL key codes to the engine's, by arithmetic for letters, digits and function keys
 * and by a switch for the rest; it keeps no state.
 */
#include "engine/app/sdl_key_map.h"

namespace engine {
namespace {

// Works only where the engine's enumerators run in SDL's order without gaps: SDLK_c is two past
// SDLK_a and becomes A + 2.
KeyCode Offset(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

}  // namespace

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    // Only the top-row digits: the keypad's have SDL codes of their own and end as None.
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        // The keypad's Enter is a separate code too, and gives None.
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
