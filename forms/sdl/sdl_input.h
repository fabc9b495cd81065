// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Mapping SDL's mouse and keyboard events to the seam's: held mouse buttons,
// modifier keys, the button that changed and the keys the runtime knows.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "forms/platform.h"

namespace forms::sdl {

unsigned modifiers_of(Uint16 sdl_mod);        // Shift, Ctrl, Alt
unsigned buttons_of(Uint32 sdl_mouse_state);  // SDL_BUTTON_*MASK flags
MouseButton button_of(Uint8 sdl_button);
KeyEvent key_of(const SDL_KeyboardEvent& key);

// The second press of a double-click (SDL counts presses within its double-click
// time and distance; the third starts again as a click).
inline bool is_double_click(const SDL_MouseButtonEvent& press) { return press.clicks >= 2 && press.clicks % 2 == 0; }

// SDL on X11 reports a pointer leaving the window as one more move, clamped to
// the nearest edge point, just before the leave itself. That move is no move
// over the window: true for it (no button held, on the edge of a `client`
// window, and the next event the leave of the same window).
bool echoes_leave(const SDL_MouseMotionEvent& motion, const SDL_Event& next, Size client);

// A key as a screen reader is told of it before the program sees it: its X
// keysym, the X modifier mask held, and its text (the character typed, or the
// keysym's name for a key that types none, as toolkits report it). The X
// keycode is the display's (x11_keycode).
struct ReaderKey {
  bool pressed = true;
  std::uint32_t keysym = 0;  // 0: a key readers are not told of
  std::uint32_t modifiers = 0;
  std::string text;
  bool is_text = false;
};
ReaderKey reader_key_of(const SDL_KeyboardEvent& key);

}  // namespace forms::sdl
