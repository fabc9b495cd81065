// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Input for the browser backend: the page's pointer, touch and keyboard
// events, queued as they come and handed to the window one at a time by the
// event loop. A touch counts as a pointer move to where it lands, then a
// press; nothing is queued while a message box is open. Positions are client
// pixels whatever the window's scale on the page. The page also queues its own
// requests: draw the whole window again (it was fitted anew), close (the
// caption's close box, handed to the window as the desktop's close request),
// the message box's closing and more of the deferred media (web_media.h).
//
// The numbers of the queued events and of the keys are written once, here;
// the page reads them from page_codes() when it starts (Module.forms.codes).
#pragma once

#include <string>

#include "forms/platform.h"

namespace forms::web {

enum class PageEvent {
  none = 0,
  move = 1,         // x, y, buttons, modifiers
  down = 2,         // x, y, button, modifiers
  up = 3,           // x, y, button, modifiers
  key_down = 4,     // key, letter, modifiers
  key_up = 5,       // key, letter, modifiers
  redraw = 6,       // the canvas was fitted anew
  close = 7,        // the caption's close box
  focus_node = 8,   // node of the accessible description
  press_node = 9,   // node of the accessible description
  box_closed = 10,  // the message box was closed
  media = 11        // the deferred media's file brought more bytes, or ended
};

struct InputEvent {
  PageEvent type = PageEvent::none;
  int values[4] = {};
};

// The event and key numbers as the page reads them: a JSON object
// {"events": {name: number}, "keys": {KeyboardEvent.key: number}, "letter": number}.
std::string page_codes();

// Starts and stops queuing the page's input for the window's canvas.
void listen_for_input();
void stop_listening();

// Takes the oldest queued event; false when the queue is empty.
bool next_input(InputEvent& event);
// Hands a window's event to the window; the page's own requests (redraw,
// box_closed) are the loop's to answer.
void deliver(const InputEvent& event, WindowEvents& events);

}  // namespace forms::web
