// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Queuing the page's input and handing it to the window.
#include "forms/web/web_input.h"

#include <array>

// The page side, in web_input.js.
extern "C" {
void forms_web_listen();
void forms_web_unlisten();
int forms_web_next_input(int* out);
}

namespace forms::web {

namespace {

struct NamedEvent {
  const char* name;
  PageEvent event;
};

// The names the page's scripts know the events by.
constexpr NamedEvent kEvents[] = {
    {"move", PageEvent::move},
    {"down", PageEvent::down},
    {"up", PageEvent::up},
    {"keyDown", PageEvent::key_down},
    {"keyUp", PageEvent::key_up},
    {"redraw", PageEvent::redraw},
    {"close", PageEvent::close},
    {"focusNode", PageEvent::focus_node},
    {"pressNode", PageEvent::press_node},
    {"boxClosed", PageEvent::box_closed},
    {"media", PageEvent::media},
};

struct PageKey {
  const char* name;  // KeyboardEvent.key
  Key key;
};

// The page's keys; a letter goes by its KeyboardEvent.code (KeyA..KeyZ), as
// kLetter with its capital. The page sends a key as its place here, from 1.
constexpr PageKey kPageKeys[] = {
    {"Enter", Key::enter}, {" ", Key::space},        {"Escape", Key::escape},
    {"Tab", Key::tab},     {"ArrowLeft", Key::left}, {"ArrowRight", Key::right},
    {"ArrowUp", Key::up},  {"ArrowDown", Key::down}, {"F4", Key::f4},
};
constexpr int kLetter = static_cast<int>(std::size(kPageKeys)) + 1;

constexpr auto key_table() {
  std::array<KeyCode, std::size(kPageKeys) + 1> table{};
  for (std::size_t i = 0; i < std::size(kPageKeys); ++i)
    table[i] = {static_cast<std::int64_t>(i + 1), kPageKeys[i].key};
  table.back() = {kLetter, Key::letter};
  return table;
}
constexpr auto kKeys = key_table();

KeyEvent key_event(const InputEvent& e) {
  KeyEvent k;
  k.key = key_for(kKeys, e.values[0]);
  if (k.key == Key::letter) k.letter = static_cast<char>(e.values[1]);
  k.modifiers = static_cast<unsigned>(e.values[2]);
  return k;
}

MouseButton mouse_button(int b) { return b == 1 ? left_button : b == 2 ? right_button : middle_button; }

// A JSON string of a name the tables hold (no quote or backslash among them).
std::string quoted(const char* name) { return std::string("\"") + name + "\""; }

}  // namespace

std::string page_codes() {
  std::string events;
  for (const NamedEvent& e : kEvents)
    events += (events.empty() ? "" : ",") + quoted(e.name) + ":" + std::to_string(static_cast<int>(e.event));
  std::string keys;
  for (std::size_t i = 0; i < std::size(kPageKeys); ++i)
    keys += (keys.empty() ? "" : ",") + quoted(kPageKeys[i].name) + ":" + std::to_string(i + 1);
  return "{\"events\":{" + events + "},\"keys\":{" + keys + "},\"letter\":" + std::to_string(kLetter) + "}";
}

void listen_for_input() { forms_web_listen(); }
void stop_listening() { forms_web_unlisten(); }

bool next_input(InputEvent& event) {
  int raw[5] = {};
  if (forms_web_next_input(raw) == 0) return false;
  event.type = static_cast<PageEvent>(raw[0]);
  for (int i = 0; i < 4; ++i) event.values[i] = raw[i + 1];
  return true;
}

void deliver(const InputEvent& e, WindowEvents& events) {
  const Point p{e.values[0], e.values[1]};
  const auto mods = static_cast<unsigned>(e.values[3]);
  switch (e.type) {
    case PageEvent::move:
      events.mouse_move(p, static_cast<unsigned>(e.values[2]), mods);
      break;
    case PageEvent::down:
      events.mouse_down(p, mouse_button(e.values[2]), mods);
      break;
    case PageEvent::up:
      events.mouse_up(p, mouse_button(e.values[2]), mods);
      break;
    case PageEvent::key_down:
      events.key_down(key_event(e));
      break;
    case PageEvent::key_up:
      events.key_up(key_event(e));
      break;
    case PageEvent::close:
      events.close_requested();
      break;
    case PageEvent::focus_node:
      events.accessible_focus(e.values[0]);
      break;
    case PageEvent::press_node:
      events.accessible_press(e.values[0]);
      break;
    default:
      break;
  }
}

}  // namespace forms::web
