// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Services of the seam, [X] implemented here, [ ] left to the common
// fallback (held to the code by tests/layers/check_backends.py):
//   [X] open_window   [X] show_window   [X] move_window   [X] run
//   [X] quit          [X] invalidate    [X] message_box   [X] play_sound
//   [X] beep          [X] utc_time_of_day
//   [X] screen_size   [X] screen_dpi    [X] program_path
//   [X] update_accessibility [ ] media_missing
//   [X] text_size     [X] line_height   [X] ascent
//
// Win32Platform: the Windows backend. Implements Platform with plain Win32 and
// GDI, no toolkit.
//
// One file per service, under the same stems in every backend:
//   win32_platform      the windows, the message loop, clock, screen, program path
//   win32_canvas        GDI drawing into the back buffer
//   win32_fonts         fonts (CreateFontW) and text measurement
//   win32_audio         waveOut sound output (beep is MessageBeep)
//   win32_input         mouse and keyboard messages
//   win32_message_box   the modal message box
//   win32_accessibility the accessible description through MSAA
// and helpers only this backend needs: win32_app_window (the hidden window
// owning the taskbar entry), win32_strings (UTF-8 / UTF-16).
//
// Implemented: one top-level window per program, fixed single border (caption,
// window menu, minimise box; client size by AdjustWindowRectEx) or sizeable
// border with or without border icons (outer size as given); an optional
// hidden application window owning the taskbar entry (WindowStyle's
// application title and icon); GDI drawing into a memory DC that is copied to
// the window (double buffering); fonts by CreateFontW; mouse input with
// capture while a button is held, double-clicks (CS_DBLCLKS: the second press
// of one comes as a double-click); keyboard input (Alt+letter included, Alt+F4
// left to the system, which turns it into a close request); the system's own
// MessageBoxW owned by the window; waveOut sound output; MessageBeep(0);
// GetSystemTime; the start request's show state (maximised, minimised without
// activation); WM_CLOSE and log-off (WM_QUERYENDSESSION consents,
// WM_ENDSESSION asks the runtime to close).
// The device scale: a program that declares itself per-monitor DPI aware (v2)
// in its manifest is drawn at the whole scale of its monitor's density (DPI
// / 96, rounded down; WM_DPICHANGED when it moves to another monitor): the
// layout's rectangles and positions multiplied, text drawn at the scaled
// size, images enlarged by whole pixels, the pointer, the client size and the
// screen in the layout's pixels, and the layout's density the screen's
// divided by the scale. The classic bitmap faces' 96-dpi sizes are loaded
// for the process, since a desktop above 96 dpi registers only its own
// density's (win32_fonts.h).
// Left out: native scroll bars (the runtime draws its own), applying the density rule again
// after a move to a monitor of another density (the scale follows; the layout
// stays as it was made).
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "forms/platform.h"
#include "forms/win32/win32_accessibility.h"
#include "forms/win32/win32_audio.h"
#include "forms/win32/win32_canvas.h"
#include "forms/win32/win32_fonts.h"

namespace forms::win32 {

class Win32Platform final : public Platform {
 public:
  Win32Platform() = default;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;
  ~Win32Platform() override;

  Status start();  // registers the window classes, reads the start request

  Status open_window(const WindowStyle& style, WindowEvents& events) override;
  void show_window() override;
  void move_window(Point outer_top_left) override;
  int run() override;
  void quit(int exit_code) override;
  void invalidate(Rect r) override;
  void message_box(std::string_view text, std::string_view title, int style, std::function<void()> closed) override;
  Status play_sound(const PcmSound& sound) override { return audio_.play(sound); }
  void beep() override { MessageBeep(0); }
  TimeOfDay utc_time_of_day() override;
  Size screen_size() override;
  int screen_dpi() override;
  std::string program_path() override;
  void update_accessibility(const AccessibleTree& tree) override;

  Size text_size(const Font& font, std::string_view text) override { return fonts_.text_size(font, text); }
  int line_height(const Font& font) override { return fonts_.line_height(font); }
  int ascent(const Font& font) override { return fonts_.ascent(font); }

 private:
  static LRESULT CALLBACK form_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  static LRESULT CALLBACK application_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  LRESULT handle_form(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  LRESULT handle_application(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  LRESULT handle_key(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  // WM_CLOSE, WM_QUERYENDSESSION and WM_ENDSESSION of the form or the application window.
  LRESULT handle_close(UINT msg, WPARAM w, bool form);
  void paint(HWND hwnd);
  bool ensure_back_buffer(HDC screen, int width, int height);
  void set_icons(const WindowStyle& style);
  void change_dpi(HWND hwnd, int dpi, const RECT& suggested);
  Point layout_point(LPARAM l) const;

  HINSTANCE instance_ = nullptr;
  int start_show_ = SW_SHOWNORMAL;
  bool shown_once_ = false;
  HWND window_ = nullptr;
  HWND app_window_ = nullptr;
  DWORD window_style_ = 0;
  WindowEvents* events_ = nullptr;
  FontCache fonts_;
  MaskedImageCache images_;
  AudioOutput audio_;
  HDC back_dc_ = nullptr;
  HBITMAP back_bitmap_ = nullptr;
  HGDIOBJ back_old_ = nullptr;
  Size back_size_;
  HICON window_icon_ = nullptr;        // big
  HICON window_small_icon_ = nullptr;  // small, when made from another image
  HICON app_icon_ = nullptr;
  bool quit_ = false;
  int exit_code_ = 0;
  int scale_ = 1;  // device pixels per layout pixel
  bool com_started_ = false;
  std::unique_ptr<Accessibility> accessibility_;  // made with the first description
};

// The whole scale for a density: DPI / 96 rounded down, at least 1. A density
// of no sense (not positive, or a scale above 8) is drawn at 1, said in one
// line on standard error.
int scale_for_dpi(int dpi);

}  // namespace forms::win32
