// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Services of the seam, [X] implemented here, [ ] left to the common
// fallback (held to the code by tests/layers/check_backends.py):
//   [X] open_window   [X] show_window   [X] move_window   [X] run
//   [X] quit          [X] invalidate    [X] message_box   [X] play_sound
//   [X] beep          [X] utc_time_of_day
//   [X] screen_size   [X] screen_dpi    [X] program_path
//   [X] update_accessibility [X] media_missing
//   [X] text_size     [X] line_height   [X] ascent
//
// WebPlatform: the browser backend. Implements Platform for a page compiled
// to WebAssembly with emscripten: the window is a <canvas> on the page, drawn
// through its 2D context.
//
// Implemented: one window as page markup: a frame in the classic look with its
// caption bar (the window's icon, its title, a close box when the window has
// border icons, which sends the close request) and the client area as a
// canvas. The window is shown at its own size wherever it fits the viewport,
// else reduced by the largest factor that shows it whole (again when the
// viewport changes); the canvas's backing store is its CSS size times the
// device-pixel ratio, every edge on a whole device pixel, and input maps
// back to client pixels. The page title is the window's; dirty
// rectangles repainted when the event queue is empty; the message loop run
// by the page (run() hands it over and never returns: the page calls the
// loop whenever input is queued, so an idle page runs no script at all);
// pointer, touch (a tap is a move, then a click) and keyboard input; message
// boxes as the page's modal <dialog>, which return at once and call what
// follows them when the user closes them; sound
// and beep through Web Audio, started by the first user gesture; UTC time from
// Date; the viewport as the screen; centring inside it; the program's
// deferred media brought in after its first frame (web_media.h), the page's
// message for a missing file when a request needs media that never came.
// A closed window leaves the page saying so, with a way to open it again.
// Assistive technology reads the window through a mirror of page elements
// over the canvas (web_accessibility.h).
// Left out: moving, resizing and minimising by the frame, application icon (a
// page has its favicon); the screen's density is 96 dots
// per inch, since a CSS pixel is 1/96 inch and the browser already scales it
// to the device.
#pragma once

#include <functional>
#include <string>

#include "forms/look/dirty_region.h"
#include "forms/platform.h"
#include "forms/web/web_audio.h"
#include "forms/web/web_canvas.h"
#include "forms/web/web_fonts.h"
#include "forms/web/web_input.h"
#include "forms/web/web_media.h"

namespace forms::web {

class WebPlatform final : public Platform {
 public:
  WebPlatform() = default;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;
  ~WebPlatform() override;

  Status start();  // checks the page can show a window at all

  Status open_window(const WindowStyle& style, WindowEvents& events) override;
  void show_window() override;
  void move_window(Point outer_top_left) override;
  int run() override;
  void quit(int exit_code) override;
  void invalidate(Rect r) override { dirty_.add(r); }
  void message_box(std::string_view text, std::string_view title, int style, std::function<void()> closed) override;
  Status play_sound(const PcmSound& sound) override { return audio_.play(sound); }
  void beep() override { audio_.beep(); }
  TimeOfDay utc_time_of_day() override;
  Size screen_size() override;
  int screen_dpi() override { return 96; }
  std::string program_path() override;
  void update_accessibility(const AccessibleTree& tree) override;
  void media_missing() override { DeferredMediaFetch::missing(); }

  // Takes every queued event, then repaints what is dirty, or closes the
  // window once the program has quit.
  void take_input();

  Size text_size(const Font& font, std::string_view text) override { return fonts_.text_size(font, text); }
  int line_height(const Font& font) override { return fonts_.line_height(font); }
  int ascent(const Font& font) override { return fonts_.ascent(font); }

 private:
  void flush_paint();
  void close_window();
  void box_closed();

  WindowEvents* events_ = nullptr;
  Size client_;
  FontMetrics fonts_;
  ImageCache images_;
  AudioOutput audio_;
  DeferredMediaFetch media_;
  DirtyRegion dirty_;
  bool open_ = false;
  bool quit_ = false;
  bool box_open_ = false;
  std::function<void()> box_closed_;
  int exit_code_ = 0;
};

}  // namespace forms::web
