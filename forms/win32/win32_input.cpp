// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Win32 input to seam events.
#include "forms/win32/win32_input.h"

namespace forms::win32 {

// Turns the raw parameters of Win32 mouse and keyboard messages into the seam's flags, points and
// key events. GetKeyState gives a negative result for a held key, as of the message being handled,
// and key_of puts those modifiers on its events.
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

// The casts through short keep the sign: a low word of 0xFFFB is -5, not 65531.
Point point_of(LPARAM l) { return {static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))}; }

namespace {

constexpr KeyCode kKeys[] = {
    {VK_RETURN, Key::enter}, {VK_SPACE, Key::space}, {VK_ESCAPE, Key::escape}, {VK_TAB, Key::tab}, {VK_LEFT, Key::left},
    {VK_RIGHT, Key::right},  {VK_UP, Key::up},       {VK_DOWN, Key::down},     {VK_F4, Key::f4},
};

}  // namespace

KeyEvent key_of(WPARAM vk) {
  KeyEvent e;
  e.modifiers = modifiers_now();
  e.key = key_for(kKeys, static_cast<std::int64_t>(vk));
  // Virtual keys for letters equal the capital ASCII codes, so the table needs no entries for
  // them.
  if (vk >= 'A' && vk <= 'Z') {
    e.key = Key::letter;
    e.letter = static_cast<char>(vk);
  }
  return e;
}

}  // namespace forms::win32
