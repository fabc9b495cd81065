// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// SDL's reports as the runtime takes them: keys, double-clicks, and the move
// SDL adds when the pointer leaves the window.
#include <gtest/gtest.h>

#include "forms/sdl/sdl_input.h"

namespace {

// Left and right modifier keys count alike, letters come back as capitals, and keys outside the
// set, such as F5 or the digit 1, give Key::other with letter 0.
TEST(SdlInput, KeysAndLettersWithTheirModifiers) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    forms::Key key;
    char letter;
    unsigned modifiers;
  };
  const Case cases[] = {
      {SDLK_RETURN, 0, forms::Key::enter, 0, 0},
      {SDLK_KP_ENTER, 0, forms::Key::enter, 0, 0},
      {SDLK_ESCAPE, KMOD_LSHIFT, forms::Key::escape, 0, forms::shift_key},
      {SDLK_TAB, KMOD_RCTRL, forms::Key::tab, 0, forms::ctrl_key},
      {SDLK_F4, KMOD_LALT, forms::Key::f4, 0, forms::alt_key},
      {SDLK_DOWN, 0, forms::Key::down, 0, 0},
      {SDLK_a, 0, forms::Key::letter, 'A', 0},
      {SDLK_z, KMOD_RALT, forms::Key::letter, 'Z', forms::alt_key},
      {SDLK_F5, 0, forms::Key::other, 0, 0},
      {SDLK_1, 0, forms::Key::other, 0, 0},
  };
  for (const Case& c : cases) {
    SDL_KeyboardEvent k{};
    k.keysym.sym = c.sym;
    k.keysym.mod = c.mod;
    const forms::KeyEvent e = forms::sdl::key_of(k);
    EXPECT_EQ(e.key, c.key) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(e.letter, c.letter) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(e.modifiers, c.modifiers) << SDL_GetKeyName(c.sym);
  }
}

// SDL keeps counting the presses of a run, so the third press only starts a new pair and the
// fourth completes a second double-click.
TEST(SdlInput, EvenPressCountsAreDoubleClicks) {
  SDL_MouseButtonEvent press{};
  // The first element names std::pair in full because the braced pairs after it have no type of
  // their own to deduce from.
  for (const auto& [clicks, double_click] : {std::pair{1, false}, {2, true}, {3, false}, {4, true}}) {
    press.clicks = static_cast<Uint8>(clicks);
    EXPECT_EQ(forms::sdl::is_double_click(press), double_click) << clicks << " presses";
  }
}

// A move counts as an echo only when three things hold: it lies on the outermost pixels of the
// client area, no button is held, and the next event is a leave of the same window. Every false
// row breaks one of these, starting from the first row.
TEST(SdlInput, OnlyTheEdgeMoveJustBeforeALeaveEchoesIt) {
  // Positions run from 0 to 472 across and 0 to 293 down, so x 472 is on the edge while 471 is one
  // pixel inside.
  const forms::Size client{473, 294};
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  leave.window.windowID = 7;
  // The copies keep all else of the leave event, so each tests one field alone: a window id of 8
  // against the motion's 7, and enter in place of leave.
  SDL_Event other_window = leave, enter = leave, click{};
  other_window.window.windowID = 8;
  enter.window.event = SDL_WINDOWEVENT_ENTER;
  click.type = SDL_MOUSEBUTTONDOWN;
  struct Case {
    int x, y;
    Uint32 held;
    const SDL_Event* next;
    bool echo;
  };
  const Case cases[] = {
      {472, 285, 0, &leave, true},                  // the right edge
      {440, 293, 0, &leave, true},                  // the bottom edge
      {0, 100, 0, &leave, true},                    // the left edge
      {200, 0, 0, &leave, true},                    // the top edge
      {471, 285, 0, &leave, false},                 // inside: a real move
      {472, 285, SDL_BUTTON_LMASK, &leave, false},  // captured: a real move
      {472, 285, 0, &other_window, false},
      {472, 285, 0, &enter, false},
      {472, 285, 0, &click, false},
  };
  for (const Case& c : cases) {
    SDL_MouseMotionEvent motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.windowID = 7;
    motion.x = c.x;
    motion.y = c.y;
    motion.state = c.held;
    EXPECT_EQ(forms::sdl::echoes_leave(motion, *c.next, client), c.echo) << c.x << "," << c.y << " held " << c.held;
  }
}

// What a screen reader is told of a key: the X keysym and the name or text
// toolkits give it, the keypad by Num Lock, letters by Shift and Caps Lock.
TEST(SdlInput, KeysAsAScreenReaderIsToldOfThem) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    std::uint32_t keysym;
    const char* text;
    bool is_text;
    std::uint32_t modifiers;
  };
  // The keysym of a Latin-1 character equals its code point, while the euro sign, U+20AC, gets
  // 0x01000000 added. Shift and Caps Lock together cancel out to a small s, yet both still show in
  // the modifiers: 1 + 2 = 3.
  const Case cases[] = {
      {SDLK_KP_ENTER, 0, 0xff8d, "KP_Enter", false, 0},
      {SDLK_RETURN, 0, 0xff0d, "Return", false, 0},
      {SDLK_TAB, KMOD_LSHIFT, 0xff09, "Tab", false, 1},
      {SDLK_KP_0, 0, 0xff9e, "KP_Insert", false, 0},
      {SDLK_KP_0, KMOD_NUM, 0xffb0, "KP_0", false, 16},
      {SDLK_INSERT, KMOD_LCTRL, 0xff63, "Insert", false, 4},
      {SDLK_s, KMOD_LALT, 's', "s", true, 8},
      {SDLK_s, KMOD_RSHIFT, 'S', "S", true, 1},
      {SDLK_s, KMOD_SHIFT | KMOD_CAPS, 's', "s", true, 3},
      {static_cast<SDL_Keycode>(0xE3), 0, 0xE3, "\xC3\xA3", true, 0},              // ã
      {static_cast<SDL_Keycode>(0x20AC), 0, 0x010020AC, "\xE2\x82\xAC", true, 0},  // €
      {SDLK_UNKNOWN, 0, 0, "", false, 0},
  };
  for (const Case& c : cases) {
    SDL_KeyboardEvent e{};
    // A key-up event, so pressed must come back false in every row.
    e.type = SDL_KEYUP;
    e.keysym.sym = c.sym;
    e.keysym.mod = c.mod;
    const forms::sdl::ReaderKey k = forms::sdl::reader_key_of(e);
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(k.pressed);
    EXPECT_EQ(k.keysym, c.keysym);
    EXPECT_EQ(k.text, c.text);
    EXPECT_EQ(k.is_text, c.is_text);
    EXPECT_EQ(k.modifiers, c.modifiers);
  }
}

}  // namespace
