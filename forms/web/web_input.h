// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Input for the browser backend: the page's pointer, touch and keyboard
// events, queued as they come and handed to the window one at a time by the
// event loop. A touch counts as a pointer move to where it lands, then a
// press; nothing is queued while a message box is open. Positions are client
// pixels whatever the window's scale on the page. The page also queues its own
// requests: draw the whole window again (it was fitted anew) and close (the
// caption's close box, handed to the window as the desktop's close request).
#pragma once

#include "forms/platform.h"

namespace forms::web {

struct InputEvent {
  int type = 0;  // see web_input.cpp
  int values[4] = {};
};

// Starts and stops queuing the page's input for the window's canvas.
void listen_for_input();
void stop_listening();

// Takes the oldest queued event; false when the queue is empty.
bool next_input(InputEvent& event);
// Returns when an event is queued (at once if one is). Suspends the program,
// not the page: the browser goes on running in the meantime.
void wait_for_input();
// Whether the event asks for the whole window to be drawn again.
bool redraws_all(const InputEvent& event);
void deliver(const InputEvent& event, WindowEvents& events);

}  // namespace forms::web
