// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// SDL mouse and keyboard events as the seam's events.
#include "forms/sdl/sdl_input.h"

namespace forms::sdl {

unsigned modifiers_of(Uint16 mod) {
  unsigned m = 0;
  if (mod & KMOD_SHIFT) m |= shift_key;
  if (mod & KMOD_CTRL) m |= ctrl_key;
  if (mod & KMOD_ALT) m |= alt_key;
  return m;
}

unsigned buttons_of(Uint32 state) {
  unsigned b = 0;
  if (state & SDL_BUTTON_LMASK) b |= left_button;
  if (state & SDL_BUTTON_RMASK) b |= right_button;
  if (state & SDL_BUTTON_MMASK) b |= middle_button;
  return b;
}

MouseButton button_of(Uint8 b) {
  return b == SDL_BUTTON_LEFT ? left_button : b == SDL_BUTTON_RIGHT ? right_button : middle_button;
}

namespace {

constexpr KeyCode kKeys[] = {
    {SDLK_RETURN, Key::enter}, {SDLK_KP_ENTER, Key::enter}, {SDLK_SPACE, Key::space}, {SDLK_ESCAPE, Key::escape},
    {SDLK_TAB, Key::tab},      {SDLK_LEFT, Key::left},      {SDLK_RIGHT, Key::right}, {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},    {SDLK_F4, Key::f4},
};

}  // namespace

KeyEvent key_of(const SDL_KeyboardEvent& k) {
  KeyEvent e;
  e.modifiers = modifiers_of(k.keysym.mod);
  const SDL_Keycode sym = k.keysym.sym;
  e.key = key_for(kKeys, sym);
  if (sym >= SDLK_a && sym <= SDLK_z) {
    e.key = Key::letter;
    e.letter = static_cast<char>('A' + (sym - SDLK_a));
  }
  return e;
}

bool echoes_leave(const SDL_MouseMotionEvent& motion, const SDL_Event& next, Size client) {
  if (next.type != SDL_WINDOWEVENT || next.window.event != SDL_WINDOWEVENT_LEAVE) return false;
  if (next.window.windowID != motion.windowID || motion.state != 0) return false;
  return motion.x <= 0 || motion.y <= 0 || motion.x >= client.width - 1 || motion.y >= client.height - 1;
}

}  // namespace forms::sdl
