// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Services of the seam, [X] implemented here, [ ] left to the common
// fallback (held to the code by tests/layers/check_backends.py):
//   [X] open_window   [X] show_window   [X] move_window   [X] run
//   [X] quit          [X] invalidate    [X] message_box   [X] play_sound
//   [X] beep          [ ] utc_time_of_day (the standard library's clock)
//   [X] screen_size   [X] screen_dpi    [X] program_path
//   [X] update_accessibility [ ] media_missing
//   [X] text_size     [X] line_height   [X] ascent
//
// SdlPlatform: the Linux backend. Implements Platform with SDL2 (window,
// events, sound), SDL2_ttf + fontconfig (text) and a few X11 window-manager
// hints SDL has no call for (Motif decorations, class hint, icon name).
//
// One file per service, under the same stems in every backend:
//   sdl_platform      the window, the event loop, clock, screen, program path
//   sdl_canvas        drawing onto the window surface
//   sdl_fonts         faces and text measurement
//   sdl_audio         sound output and our own alert tone
//   sdl_input         mouse and keyboard events
//   sdl_message_box   the modal message box
//   sdl_accessibility the accessible description on the AT-SPI2 bus
// and helpers only this backend needs: x11_hints (window-manager hints, the
// screen density, the desktop's settings), device_scale (the device scale's
// rules), desktop_alert (the desktop's alert sound).
//
// Implemented: one top-level window with fixed or sizeable border, software
// drawing onto the window surface with dirty-rectangle updates, a blocking
// event loop (no polling: an idle program sleeps in SDL_WaitEvent), mouse and
// keyboard input, a modal message box drawn by the runtime's classic look,
// sound output, the desktop's alert sound (libcanberra) for the beep, UTC
// time of day, screen size and density (Xft.dpi), and the desktop's whole
// device scale (X11: GDK_SCALE or the XSETTINGS Gdk/WindowScalingFactor;
// Wayland: the output's buffer scale): the layout is drawn that many times
// larger, and the runtime sees the layout's pixels and density only.
// Left out: minimised / maximised start requests (X11 has no such request),
// native scroll bars (the runtime draws its own), a hidden application window
// owning the taskbar entry (the window itself carries the application's name).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "forms/look/dirty_region.h"
#include "forms/platform.h"
#include "forms/sdl/desktop_alert.h"
#include "forms/sdl/sdl_accessibility.h"
#include "forms/sdl/sdl_audio.h"
#include "forms/sdl/sdl_canvas.h"
#include "forms/sdl/sdl_fonts.h"

namespace forms {
struct MessageBoxLayout;
}

namespace forms::sdl {

class SdlPlatform final : public Platform {
 public:
  SdlPlatform() = default;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  Status start();  // initialises SDL video

  Status open_window(const WindowStyle& style, WindowEvents& events) override;
  void show_window() override;
  void move_window(Point outer_top_left) override;
  int run() override;
  void quit(int exit_code) override;
  void invalidate(Rect r) override;
  void message_box(std::string_view text, std::string_view title, int style, std::function<void()> closed) override;
  Status play_sound(const PcmSound& sound) override { return audio_.play(sound); }
  void beep() override;
  Size screen_size() override;
  int screen_dpi() override;
  std::string program_path() override;
  void update_accessibility(const AccessibleTree& tree) override;

  Size text_size(const Font& font, std::string_view text) override { return fonts_.text_size(font, text); }
  int line_height(const Font& font) override { return fonts_.line_height(font); }
  int ascent(const Font& font) override { return fonts_.ascent(font); }

  // Paints what is dirty now (the loop does this whenever the queue is empty).
  void flush_paint();
  SDL_Window* sdl_window() const { return window_; }

 private:
  void handle(const SDL_Event& e);
  // True for a key a screen reader kept for itself: the program never sees it.
  bool reader_takes(const SDL_Event& e);
  // Readers are told which window has the keyboard.
  void note_keyboard_focus(const SDL_WindowEvent& e);
  void invalidate_whole_window();
  // The whole scale the desktop asks for (at least 1); the window is made that much larger.
  int desktop_scale();
  void apply_scale(Size client);
  void set_icon(const Icon& icon);
  Point layout_point(int x, int y) const;
  Size layout_size(int w, int h) const;  // rounded up: covers every device pixel
  // How many of `surface`'s pixels a layout pixel of `window` takes.
  int surface_scale(SDL_Window* window, const SDL_Surface* surface) const;
  void push_alert_failed() const;  // from the alert's thread
  // sdl_message_box.cpp
  void show_message_box(std::string_view text, std::string_view title, int style);
  void paint_message_box_window(SDL_Window* window, const MessageBoxLayout& layout, const Image& icon, bool ok_pressed);

  SDL_Window* window_ = nullptr;
  WindowEvents* events_ = nullptr;
  FontCache fonts_;
  SurfaceCache surfaces_;
  WindowFrame frame_;
  AudioOutput audio_;
  // The desktop's alert sound; when it cannot play, it asks for our own tone
  // instead, by an event of the platform's own (registered before the alert
  // can start a thread).
  const Uint32 alert_failed_event_ = SDL_RegisterEvents(1);
  DesktopAlert alert_{[this] { push_alert_failed(); }};
  DirtyRegion dirty_;
  bool quit_ = false;
  int exit_code_ = 0;
  bool shown_ = false;
  bool window_active_ = false;  // the window has the keyboard
  bool x11_ = false;
  // The layout's pixels are drawn scale_ x scale_ device pixels large. SDL
  // gives window positions and sizes in window_units_ per layout pixel: the
  // device's on X11, the compositor's unscaled ones (1) on Wayland.
  int scale_ = 1;
  int window_units_ = 1;
  std::unique_ptr<Accessibility> accessibility_;  // made with the first description
};

}  // namespace forms::sdl
