// The engine's KeyCode for an SDL key (by its layout meaning, so letters follow the keyboard's
// labels). Keys the engine does not know give KeyCode::None.
#pragma once

#include <SDL.h>

#include "engine/input/key_code.h"

namespace engine {

KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
