// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The window's accessible description on the desktop's accessibility bus
// (AT-SPI2, spoken with libdbus-1; no toolkit). A thread of its own finds the
// bus, registers the program with the registry and answers readers from the
// last description; requests to focus or press a node reach the SDL loop as
// one event each, so the loop wakes only when a reader asks for something.
// Without a bus or a registry the thread ends at once, silently, for good.
// Keys go to the registry first, as toolkits send them, so a screen reader
// hears them and may keep one for itself.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "forms/accessibility.h"
#include "forms/platform.h"

namespace forms::sdl {

class Accessibility {
 public:
  Accessibility();
  ~Accessibility();
  Accessibility(const Accessibility&) = delete;
  Accessibility& operator=(const Accessibility&) = delete;

  // The description to serve; `origin` is the client area's top-left on the
  // screen (0, 0 where the screen position is not known, as under Wayland).
  void update(const AccessibleTree& tree, Point origin);
  // Hands a reader's request, received as an SDL event, to the window. False
  // when `e` is no request.
  bool handle(const SDL_Event& e, WindowEvents& events) const;

  // Tells readers of a key pressed or released in `window`, before the
  // program sees it; true when a reader keeps it (and then the release of a
  // press it kept). Waits for the registry at most key_timeout_ms; a registry
  // that did not answer in time is not waited for again for a while, and a
  // key is never kept on a timeout or an error.
  bool reader_takes(const SDL_KeyboardEvent& key, SDL_Window* window);
  static constexpr int key_timeout_ms = 400;

  // A modal message box, served beside the window while it is open: `box`
  // holds its dialog (an alert when `alert`) and the dialog's children, with
  // ids from box_node on; `origin` is the box's client area on the screen.
  void show_box(const AccessibleTree& box, Point origin, bool alert);
  void close_box();
  // The window that has the keyboard: 0 (the window), box_node (the box) or
  // -1 (neither); readers are told of its activation.
  void set_active(int window);
  // True when `e` is a reader's press of the box's node `id`.
  bool presses(const SDL_Event& e, int id) const;
  static constexpr int box_node = 90000;

 private:
  struct Bridge;
  std::unique_ptr<Bridge> bridge_;
  Uint32 request_event_ = 0;
  std::vector<bool> kept_;  // by scancode: pressed keys a reader kept
  int active_ = -1;         // the window that has the keyboard (set_active)
};

}  // namespace forms::sdl
