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

KeyEvent key_of(const SDL_KeyboardEvent& k) {
  KeyEvent e;
  e.modifiers = modifiers_of(k.keysym.mod);
  const SDL_Keycode sym = k.keysym.sym;
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      e.key = Key::enter;
      break;
    case SDLK_SPACE:
      e.key = Key::space;
      break;
    case SDLK_ESCAPE:
      e.key = Key::escape;
      break;
    case SDLK_TAB:
      e.key = Key::tab;
      break;
    case SDLK_LEFT:
      e.key = Key::left;
      break;
    case SDLK_RIGHT:
      e.key = Key::right;
      break;
    case SDLK_UP:
      e.key = Key::up;
      break;
    case SDLK_DOWN:
      e.key = Key::down;
      break;
    case SDLK_F4:
      e.key = Key::f4;
      break;
    default:
      if (sym >= SDLK_a && sym <= SDLK_z) {
        e.key = Key::letter;
        e.letter = static_cast<char>('A' + (sym - SDLK_a));
      }
  }
  return e;
}

}  // namespace forms::sdl
