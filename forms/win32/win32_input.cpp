// Win32 input to seam events.
#include "forms/win32/win32_input.h"

namespace forms::win32 {

unsigned modifiers_now() {
  unsigned m = 0;
  if (GetKeyState(VK_SHIFT) < 0) m |= shift_key;
  if (GetKeyState(VK_CONTROL) < 0) m |= ctrl_key;
  if (GetKeyState(VK_MENU) < 0) m |= alt_key;
  return m;
}

unsigned buttons_of(WPARAM w) {
  unsigned b = 0;
  if (w & MK_LBUTTON) b |= left_button;
  if (w & MK_RBUTTON) b |= right_button;
  if (w & MK_MBUTTON) b |= middle_button;
  return b;
}

Point point_of(LPARAM l) { return {static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))}; }

KeyEvent key_of(WPARAM vk) {
  KeyEvent e;
  e.modifiers = modifiers_now();
  switch (vk) {
    case VK_RETURN:
      e.key = Key::enter;
      break;
    case VK_SPACE:
      e.key = Key::space;
      break;
    case VK_ESCAPE:
      e.key = Key::escape;
      break;
    case VK_TAB:
      e.key = Key::tab;
      break;
    case VK_LEFT:
      e.key = Key::left;
      break;
    case VK_RIGHT:
      e.key = Key::right;
      break;
    case VK_UP:
      e.key = Key::up;
      break;
    case VK_DOWN:
      e.key = Key::down;
      break;
    case VK_F4:
      e.key = Key::f4;
      break;
    default:
      if (vk >= 'A' && vk <= 'Z') {
        e.key = Key::letter;
        e.letter = static_cast<char>(vk);
      }
  }
  return e;
}

}  // namespace forms::win32
