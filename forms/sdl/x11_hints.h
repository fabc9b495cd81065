// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// X11 window-manager hints that SDL has no call for.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/image.h"

namespace forms::sdl {

// Asks the window manager for a border and caption without window menu,
// close, minimise or maximise boxes (Motif hints), keeping move and resize.
void hide_border_icons(SDL_Window* window);

// Takes the position out of the window's size hints, so the window manager
// places the window by its own rules when it is first shown.
void leave_placement_to_window_manager(SDL_Window* window);

// Offers every image of the window's icon to the window manager (_NET_WM_ICON).
void set_icon_images(SDL_Window* window, const std::vector<Image>& images);

// Sets the class hint and icon name the desktop shows for the application.
void set_application_name(SDL_Window* window, const std::string& name);

// Reports X protocol errors on stderr and carries on, instead of Xlib's
// default of ending the program with exit status 1. A request that races with
// the window's own destruction (SDL's wake-up message to a window it has just
// destroyed) must not turn a clean exit into a failure.
void report_x_errors_and_continue();

// The window's X id in decimal and its display's name; empty off X11.
std::string x11_window_id(SDL_Window* window);
std::string x11_display_name(SDL_Window* window);

// The bytes of the XSETTINGS the desktop's settings manager publishes for
// the window's screen (_XSETTINGS_SETTINGS); empty when none runs.
std::vector<std::uint8_t> x_settings(SDL_Window* window);

// The X keycode of `keysym` on the window's display; 0 off X11 or where no
// key of the keyboard's map gives it.
unsigned x11_keycode(SDL_Window* window, std::uint32_t keysym);

// Xft.dpi from the X resource database, or 0 when not set.
int x_resource_dpi(SDL_Window* window);

}  // namespace forms::sdl
