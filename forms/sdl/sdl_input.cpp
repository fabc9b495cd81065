// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// SDL mouse and keyboard events as the seam's events.
#include "forms/sdl/sdl_input.h"

namespace forms::sdl {

// SDL's KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and the right key, so either one
// sets the flag. Lock and GUI states are dropped here; x_modifiers_of keeps them for screen
// readers.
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

// Letters are missing on purpose: key_of recognises them by range. Both Enter keys share one code,
// so either closes a message box.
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
  // SDL's letter keycodes are the lower-case ASCII codes, with or without Shift. The letter is
  // therefore upper case in every event, and Shift shows only in the modifiers: SDLK_c is 99, 99 -
  // 97 = 2, and 'A' + 2 gives 'C'.
  if (sym >= SDLK_a && sym <= SDLK_z) {
    e.key = Key::letter;
    e.letter = static_cast<char>('A' + (sym - SDLK_a));
  }
  return e;
}

namespace {

// The keys that type no text, by their X keysyms and names; a keypad key
// that types a digit with Num Lock on has that keysym then.
struct ReaderKeyName {
  SDL_Keycode sym;
  std::uint32_t keysym;
  const char* name;
  // Zero marks a key that Num Lock does not change. reader_key_of tests this before it reads
  // numlock_name, so an entry that sets one must set both, or a null pointer would be assigned to
  // a string.
  std::uint32_t numlock_keysym = 0;
  const char* numlock_name = nullptr;
};

// Searched before the character path in reader_key_of. Space needs its entry: that path turns away
// codes below 0x21, which would leave its keysym 0.
constexpr ReaderKeyName kReaderKeys[] = {
    {SDLK_RETURN, 0xff0d, "Return"},
    {SDLK_TAB, 0xff09, "Tab"},
    {SDLK_ESCAPE, 0xff1b, "Escape"},
    {SDLK_BACKSPACE, 0xff08, "BackSpace"},
    {SDLK_SPACE, 0x20, "space"},
    {SDLK_INSERT, 0xff63, "Insert"},
    {SDLK_DELETE, 0xffff, "Delete"},
    {SDLK_HOME, 0xff50, "Home"},
    {SDLK_END, 0xff57, "End"},
    {SDLK_PAGEUP, 0xff55, "Prior"},
    {SDLK_PAGEDOWN, 0xff56, "Next"},
    {SDLK_LEFT, 0xff51, "Left"},
    {SDLK_UP, 0xff52, "Up"},
    {SDLK_RIGHT, 0xff53, "Right"},
    {SDLK_DOWN, 0xff54, "Down"},
    {SDLK_F1, 0xffbe, "F1"},
    {SDLK_F2, 0xffbf, "F2"},
    {SDLK_F3, 0xffc0, "F3"},
    {SDLK_F4, 0xffc1, "F4"},
    {SDLK_F5, 0xffc2, "F5"},
    {SDLK_F6, 0xffc3, "F6"},
    {SDLK_F7, 0xffc4, "F7"},
    {SDLK_F8, 0xffc5, "F8"},
    {SDLK_F9, 0xffc6, "F9"},
    {SDLK_F10, 0xffc7, "F10"},
    {SDLK_F11, 0xffc8, "F11"},
    {SDLK_F12, 0xffc9, "F12"},
    {SDLK_LSHIFT, 0xffe1, "Shift_L"},
    {SDLK_RSHIFT, 0xffe2, "Shift_R"},
    {SDLK_LCTRL, 0xffe3, "Control_L"},
    {SDLK_RCTRL, 0xffe4, "Control_R"},
    {SDLK_CAPSLOCK, 0xffe5, "Caps_Lock"},
    {SDLK_LALT, 0xffe9, "Alt_L"},
    {SDLK_RALT, 0xffea, "Alt_R"},
    {SDLK_LGUI, 0xffeb, "Super_L"},
    {SDLK_RGUI, 0xffec, "Super_R"},
    {SDLK_APPLICATION, 0xff67, "Menu"},
    {SDLK_NUMLOCKCLEAR, 0xff7f, "Num_Lock"},
    {SDLK_KP_ENTER, 0xff8d, "KP_Enter"},
    {SDLK_KP_PLUS, 0xffab, "KP_Add"},
    {SDLK_KP_MINUS, 0xffad, "KP_Subtract"},
    {SDLK_KP_MULTIPLY, 0xffaa, "KP_Multiply"},
    {SDLK_KP_DIVIDE, 0xffaf, "KP_Divide"},
    {SDLK_KP_0, 0xff9e, "KP_Insert", 0xffb0, "KP_0"},
    {SDLK_KP_1, 0xff9c, "KP_End", 0xffb1, "KP_1"},
    {SDLK_KP_2, 0xff99, "KP_Down", 0xffb2, "KP_2"},
    {SDLK_KP_3, 0xff9b, "KP_Next", 0xffb3, "KP_3"},
    {SDLK_KP_4, 0xff96, "KP_Left", 0xffb4, "KP_4"},
    {SDLK_KP_5, 0xff9d, "KP_Begin", 0xffb5, "KP_5"},
    {SDLK_KP_6, 0xff98, "KP_Right", 0xffb6, "KP_6"},
    {SDLK_KP_7, 0xff95, "KP_Home", 0xffb7, "KP_7"},
    {SDLK_KP_8, 0xff97, "KP_Up", 0xffb8, "KP_8"},
    {SDLK_KP_9, 0xff9a, "KP_Prior", 0xffb9, "KP_9"},
    {SDLK_KP_PERIOD, 0xff9f, "KP_Delete", 0xffae, "KP_Decimal"},
};

// X's modifier mask: Shift, Lock, Control, Mod1 (Alt), Mod2 (Num Lock), Mod4 (Super).
std::uint32_t x_modifiers_of(Uint16 mod) {
  // Bit 5, Mod3, is left out, hence the jump from 4 to 6. Ctrl and Alt with Num Lock on give 4 + 8
  // + 16 = 28.
  std::uint32_t m = 0;
  if (mod & KMOD_SHIFT) m |= 1u << 0;
  if (mod & KMOD_CAPS) m |= 1u << 1;
  if (mod & KMOD_CTRL) m |= 1u << 2;
  if (mod & KMOD_ALT) m |= 1u << 3;
  if (mod & KMOD_NUM) m |= 1u << 4;
  if (mod & KMOD_GUI) m |= 1u << 6;
  return m;
}

// Writes at most three bytes, enough up to 0xFFFF, the limit reader_key_of sets before calling.
// 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
std::string utf8_of(std::uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

ReaderKey reader_key_of(const SDL_KeyboardEvent& k) {
  ReaderKey r;
  r.pressed = k.type == SDL_KEYDOWN;
  r.modifiers = x_modifiers_of(k.keysym.mod);
  const SDL_Keycode sym = k.keysym.sym;
  for (const ReaderKeyName& n : kReaderKeys) {
    if (n.sym != sym) continue;
    // Keypad 7 is reported as KP_7 with Num Lock on and as KP_Home with it off.
    const bool digit = n.numlock_keysym != 0 && (k.keysym.mod & KMOD_NUM);
    r.keysym = digit ? n.numlock_keysym : n.keysym;
    r.text = digit ? n.numlock_name : n.name;
    // The text is a keysym name here, so is_text stays false.
    return r;
  }
  // A key that types a character: Latin-1 keysyms are the character's code,
  // others Unicode's plus 0x01000000; letters in the case Shift and Caps Lock give.
  if (sym < 0x21 || sym == 0x7F || (sym >= 0x80 && sym < 0xA0) || sym > 0xFFFF) return r;
  // Not negative and at most 0xFFFF by now. Keys without a character have SDL's scancode bit, far
  // above that limit, and went back with keysym 0 unless the table named them.
  std::uint32_t c = static_cast<std::uint32_t>(sym);
  // Shift and Caps Lock cancel each other: either alone turns q (0x71) into Q (0x51), both
  // together leave q.
  const bool upper = ((k.keysym.mod & KMOD_SHIFT) != 0) != ((k.keysym.mod & KMOD_CAPS) != 0);
  if (upper && c >= 'a' && c <= 'z') c -= 'a' - 'A';
  // 0xE9 stays as it is, while 0x20AC becomes 0x010020AC.
  r.keysym = c <= 0xFF ? c : 0x01000000u + c;
  r.text = utf8_of(c);
  r.is_text = true;
  return r;
}

bool echoes_leave(const SDL_MouseMotionEvent& motion, const SDL_Event& next, Size client) {
  // The window member of the event union may be read only once the type is known.
  if (next.type != SDL_WINDOWEVENT || next.window.event != SDL_WINDOWEVENT_LEAVE) return false;
  if (next.window.windowID != motion.windowID || motion.state != 0) return false;
  // Both sizes are in SDL's window units, not the layout's. In a 200 by 100 window the last pixels
  // are x = 199 and y = 99.
  return motion.x <= 0 || motion.y <= 0 || motion.x >= client.width - 1 || motion.y >= client.height - 1;
}

}  // namespace forms::sdl
