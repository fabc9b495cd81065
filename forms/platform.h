// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The platform seam: everything the runtime needs from the operating system,
// and nothing else. A backend (forms/sdl, forms/win32) implements Platform and
// Canvas; the core and the programs above it never include an OS header.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "forms/accessibility.h"
#include "forms/font.h"
#include "forms/geometry.h"
#include "forms/image.h"
#include "forms/result.h"
#include "forms/sound.h"
#include "forms/status.h"

namespace forms {

// Drawing surface handed to WindowEvents::paint. Coordinates are client pixels.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void set_clip(Rect clip) = 0;  // every later call draws inside clip only
  virtual void fill(Rect r, Color c) = 0;
  // Draws the image with its top-left at `at`; pixels with alpha below 128 are skipped.
  virtual void draw_image(const Image& image, Point at) = 0;
  // Draws one line of UTF-8 text with the top of its cell at `at`.
  virtual void draw_text(const Font& font, std::string_view text, Point at, Color color) = 0;
};

// Text measurement in the face actually used for a Font.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual Size text_size(const Font& font, std::string_view text) = 0;  // one line
  virtual int line_height(const Font& font) = 0;                        // ascent + descent
  virtual int ascent(const Font& font) = 0;
};

enum MouseButton : unsigned { left_button = 1, right_button = 2, middle_button = 4 };
enum Modifier : unsigned { shift_key = 1, ctrl_key = 2, alt_key = 4 };

enum class Key { other, enter, space, escape, tab, left, right, up, down, letter, f4 };

struct KeyEvent {
  Key key = Key::other;
  char letter = 0;  // 'A'..'Z' when key == Key::letter
  unsigned modifiers = 0;
};

// Each backend's keys are a table of this one shape: which of its own key
// codes stands for which key (letters go by their own rule).
struct KeyCode {
  std::int64_t code;
  Key key;
};

// The key `code` stands for in `table`; Key::other when it is not there.
constexpr Key key_for(std::span<const KeyCode> table, std::int64_t code) {
  for (const KeyCode& k : table)
    if (k.code == code) return k.key;
  return Key::other;
}

// What a backend reports about its window; the runtime implements it.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void paint(Canvas& canvas, Rect dirty) = 0;
  virtual void mouse_move(Point p, unsigned buttons, unsigned modifiers) = 0;
  virtual void mouse_down(Point p, MouseButton button, unsigned modifiers) = 0;
  virtual void mouse_up(Point p, MouseButton button, unsigned modifiers) = 0;
  // The second press of a double-click, within the platform's own double-click
  // time and distance of the first, instead of mouse_down. A window that takes
  // no double-clicks sees an ordinary press.
  virtual void mouse_double_click(Point p, MouseButton button, unsigned modifiers) { mouse_down(p, button, modifiers); }
  virtual void key_down(const KeyEvent& key) = 0;
  virtual void key_up(const KeyEvent& key) = 0;
  virtual void resized(Size client) = 0;
  // A close request (window manager, Alt+F4, log-off, SIGTERM). The runtime
  // answers by quitting or not.
  virtual void close_requested() = 0;
  // Requests from assistive technology, by node id (AccessibleNode::id): give
  // the node the keyboard focus; press it as a click would. Unknown ids and
  // nodes that cannot take them are ignored.
  virtual void accessible_focus(int /*node*/) {}
  virtual void accessible_press(int /*node*/) {}
  // Stored media that come after the first frame (deferred_media.h) have
  // arrived, or failed to: their list says which.
  virtual void media_arrived() {}
};

enum class Border { fixed_single, sizeable };
enum class Placement { system_default, centred };

struct WindowStyle {
  std::string title;
  Border border = Border::fixed_single;
  bool border_icons = true;  // window menu with close (and minimise) boxes
  Size client;               // client size in pixels
  Size outer;                // outer size, frame included, used for centring (0: unknown)
  Placement placement = Placement::system_default;
  // Icons with every image they hold (sizes), the desktop picks; null: none.
  const Icon* icon = nullptr;     // the window's own
  std::string application_title;  // taskbar / class name; empty: the title
  const Icon* application_icon = nullptr;
};

// Message box styles, the desktop's numbers.
enum MessageBoxStyle : int { mb_ok = 0, mb_icon_error = 16, mb_icon_information = 64 };

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The time of day `since_epoch` after midnight UTC, 1 January 1970.
constexpr TimeOfDay time_of_day_at(std::chrono::milliseconds since_epoch) {
  const long long ms = since_epoch.count() % 86'400'000;
  return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
          static_cast<int>(ms % 1000)};
}

// A service of the seam that is not pure has a common fallback (its default
// body): a backend may leave it to that, and says so in its list of services.
class Platform : public TextMetrics {
 public:
  // Opens the one top-level window, hidden. Failure says what is missing.
  virtual Status open_window(const WindowStyle& style, WindowEvents& events) = 0;
  virtual void show_window() = 0;
  virtual void move_window(Point outer_top_left) = 0;
  // Runs the message loop until quit(); returns the exit code given to quit.
  // Before it returns, any sound stops and the sound output is closed: what
  // was played may be freed as soon as run() has returned. A backend whose
  // loop is driven by its host's events (the browser's) hands the loop over
  // and never returns: what run()'s caller holds stays alive, and quit()
  // closes the window instead.
  virtual int run() = 0;
  virtual void quit(int exit_code) = 0;
  // Asks for `r` (client pixels) to be repainted when the queue is empty.
  virtual void invalidate(Rect r) = 0;
  // Shows a modal message box and calls `closed` once the user has closed it;
  // what follows a box belongs in `closed`. A desktop backend's box blocks:
  // it returns after calling `closed`. A backend without a blocking box (the
  // browser's) returns at once and calls `closed` later from its loop. While
  // the box is open the window gets no input; input meant for it is dropped.
  virtual void message_box(std::string_view text, std::string_view title, int style,
                           std::function<void()> closed = {}) = 0;
  // Starts playing `sound` (the data must outlive the playback, which ends at
  // the latest when run() returns); a sound that is still playing stops. Fails when no sound output can be opened.
  virtual Status play_sound(const PcmSound& sound) = 0;
  // The default alert sound; silently skipped without sound output.
  virtual void beep() = 0;
  // Now, in UTC. Common fallback: the standard library's system clock.
  virtual TimeOfDay utc_time_of_day() {
    using namespace std::chrono;
    return time_of_day_at(duration_cast<milliseconds>(system_clock::now().time_since_epoch()));
  }
  virtual Size screen_size() = 0;  // whole primary display
  virtual int screen_dpi() = 0;
  virtual std::string program_path() = 0;
  // The window's accessible description, after it is shown and again whenever
  // it changed. A backend without an accessibility interface ignores it.
  virtual void update_accessibility(const AccessibleTree& /*tree*/) {}
  // Stored media the user asked for could not be brought in (a backend that
  // brings them after the first frame, deferred_media.h): says so as it says
  // that a file of the program is missing, and ends the program. Common
  // fallback: the program ends with exit status 1 (a build that embeds all
  // its media never asks).
  virtual void media_missing() { quit(1); }
};

// Made by the backend linked into the program; fails, saying why, when the
// platform cannot start at all.
Result<std::unique_ptr<Platform>> make_platform();

}  // namespace forms
