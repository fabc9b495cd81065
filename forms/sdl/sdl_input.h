// Mapping SDL's mouse and keyboard events to the seam's: held mouse buttons,
// modifier keys, the button that changed and the keys the runtime knows.
#pragma once

#include <SDL.h>

#include "forms/platform.h"

namespace forms::sdl {

unsigned modifiers_of(Uint16 sdl_mod);        // Shift, Ctrl, Alt
unsigned buttons_of(Uint32 sdl_mouse_state);  // SDL_BUTTON_*MASK flags
MouseButton button_of(Uint8 sdl_button);
KeyEvent key_of(const SDL_KeyboardEvent& key);

}  // namespace forms::sdl
