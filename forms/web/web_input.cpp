// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Queuing the page's input and handing it to the window.
#include "forms/web/web_input.h"

// The page side, in web_input.js.
extern "C" {
void forms_web_listen();
void forms_web_unlisten();
int forms_web_next_input(int* out);
void forms_web_wait_for_input();
}

namespace forms::web {

namespace {

enum EventType {
  kMove = 1,
  kDown = 2,
  kUp = 3,
  kKeyDown = 4,
  kKeyUp = 5,
  kRedraw = 6,
  kClose = 7,
  kAccessibleFocus = 8,
  kAccessiblePress = 9
};

// The page's key numbers (web_input.js).
constexpr KeyCode kKeys[] = {
    {1, Key::enter}, {2, Key::space}, {3, Key::escape}, {4, Key::tab},    {5, Key::left},
    {6, Key::right}, {7, Key::up},    {8, Key::down},   {9, Key::letter}, {10, Key::f4},
};

KeyEvent key_event(const InputEvent& e) {
  KeyEvent k;
  k.key = key_for(kKeys, e.values[0]);
  if (k.key == Key::letter) k.letter = static_cast<char>(e.values[1]);
  k.modifiers = static_cast<unsigned>(e.values[2]);
  return k;
}

MouseButton mouse_button(int b) { return b == 1 ? left_button : b == 2 ? right_button : middle_button; }

}  // namespace

void listen_for_input() { forms_web_listen(); }
void stop_listening() { forms_web_unlisten(); }

bool next_input(InputEvent& event) {
  int raw[5] = {};
  if (forms_web_next_input(raw) == 0) return false;
  event.type = raw[0];
  for (int i = 0; i < 4; ++i) event.values[i] = raw[i + 1];
  return true;
}

void wait_for_input() { forms_web_wait_for_input(); }

bool redraws_all(const InputEvent& e) { return e.type == kRedraw; }

void deliver(const InputEvent& e, WindowEvents& events) {
  const Point p{e.values[0], e.values[1]};
  const auto mods = static_cast<unsigned>(e.values[3]);
  switch (e.type) {
    case kMove:
      events.mouse_move(p, static_cast<unsigned>(e.values[2]), mods);
      break;
    case kDown:
      events.mouse_down(p, mouse_button(e.values[2]), mods);
      break;
    case kUp:
      events.mouse_up(p, mouse_button(e.values[2]), mods);
      break;
    case kKeyDown:
      events.key_down(key_event(e));
      break;
    case kKeyUp:
      events.key_up(key_event(e));
      break;
    case kClose:
      events.close_requested();
      break;
    case kAccessibleFocus:
      events.accessible_focus(e.values[0]);
      break;
    case kAccessiblePress:
      events.accessible_press(e.values[0]);
      break;
    default:
      break;
  }
}

}  // namespace forms::web
