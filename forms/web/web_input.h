// Input for the browser backend: the page's pointer, touch and keyboard
// events, queued as they come and handed to the window one at a time by the
// event loop. A touch counts as a pointer move to where it lands, then a
// press; nothing is queued while a message box is open.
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
void deliver(const InputEvent& event, WindowEvents& events);

}  // namespace forms::web
