// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Window-manager hints through Xlib, for windows SDL made on X11.
#include "forms/sdl/x11_hints.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace forms::sdl {

namespace {

bool x11_of(SDL_Window* window, Display*& display, ::Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return true;
}

}  // namespace

void hide_border_icons(SDL_Window* window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return;
  struct {
    unsigned long flags, functions, decorations;
    long input_mode;
    unsigned long status;
  } hints{};
  constexpr unsigned long kFunctions = 1, kDecorations = 2;
  constexpr unsigned long kFuncResize = 2, kFuncMove = 4, kFuncClose = 32;
  constexpr unsigned long kDecorBorder = 2, kDecorResizeH = 4, kDecorTitle = 8;
  hints.flags = kFunctions | kDecorations;
  // Close stays a function so the window manager can still deliver a close
  // request (Alt+F4); it just shows no box for it.
  hints.functions = kFuncResize | kFuncMove | kFuncClose;
  hints.decorations = kDecorBorder | kDecorResizeH | kDecorTitle;
  const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, xwindow, atom, atom, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&hints), 5);
  XFlush(display);
}

void set_icon_images(SDL_Window* window, const std::vector<Image>& images) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_of(window, display, xwindow) || images.empty()) return;
  // Width, height, then the pixels as 0xAARRGGBB, one long (CARDINAL) each, image after image.
  std::vector<unsigned long> data;
  for (const Image& image : images) {
    if (image.empty()) continue;
    data.push_back(static_cast<unsigned long>(image.width));
    data.push_back(static_cast<unsigned long>(image.height));
    data.insert(data.end(), image.pixels.begin(), image.pixels.end());
  }
  if (data.empty()) return;
  const Atom net_wm_icon = XInternAtom(display, "_NET_WM_ICON", False);
  XChangeProperty(display, xwindow, net_wm_icon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  XFlush(display);
}

void leave_placement_to_window_manager(SDL_Window* window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return;
  XSizeHints* hints = XAllocSizeHints();
  long supplied = 0;
  if (hints == nullptr) return;
  if (XGetWMNormalHints(display, xwindow, hints, &supplied) != 0) {
    hints->flags &= ~(USPosition | PPosition);
    XSetWMNormalHints(display, xwindow, hints);
    XFlush(display);
  }
  XFree(hints);
}

namespace {

// `text` (UTF-8) in an X text property: `style` XStringStyle gives Latin-1
// (STRING), XStdICCTextStyle Latin-1 where that holds every character and
// compound text otherwise. Empty when it cannot be converted.
std::string x_text(Display* display, const std::string& text, XICCEncodingStyle style, XTextProperty& property) {
  char* list[] = {const_cast<char*>(text.c_str())};
  property = XTextProperty{};
  if (Xutf8TextListToTextProperty(display, list, 1, style, &property) < Success || property.value == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(property.value), property.nitems);
}

}  // namespace

void set_application_name(SDL_Window* window, const std::string& name) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_of(window, display, xwindow) || name.empty()) return;
  // WM_CLASS is Latin-1; WM_ICON_NAME Latin-1 or compound text; _NET_WM_ICON_NAME UTF-8.
  XTextProperty latin1{};
  std::string class_name = x_text(display, name, XStringStyle, latin1);
  if (latin1.value != nullptr) XFree(latin1.value);
  XClassHint* hint = XAllocClassHint();
  std::string res_name = class_name, res_class = class_name;
  hint->res_name = res_name.data();
  hint->res_class = res_class.data();
  XSetClassHint(display, xwindow, hint);
  XFree(hint);
  XTextProperty icon_name{};
  x_text(display, name, XStdICCTextStyle, icon_name);
  if (icon_name.value != nullptr) {
    XSetWMIconName(display, xwindow, &icon_name);
    XFree(icon_name.value);
  }
  const Atom net_icon_name = XInternAtom(display, "_NET_WM_ICON_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  XChangeProperty(display, xwindow, net_icon_name, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
  XFlush(display);
}

namespace {

int report_x_error(Display* display, XErrorEvent* e) {
  // SDL wakes its event loop with a message to the window; on the way out the
  // window may already be gone. That one is expected and says nothing.
  if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0;
  char text[256] = {};
  XGetErrorText(display, e->error_code, text, sizeof text);
  std::fprintf(stderr, "X error ignored: %s (request %d, resource 0x%lx)\n", text, e->request_code, e->resourceid);
  return 0;
}

[[noreturn]] int end_with_the_display(Display*) {
  // The X server is gone (it ended, or the session did): like a log-off, a
  // request to end that the program grants. Nothing can be drawn or asked of
  // the server any more, so the process ends here, quietly and with success.
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace

void report_x_errors_and_continue() {
  XSetErrorHandler(&report_x_error);
  XSetIOErrorHandler(&end_with_the_display);
}

std::string x11_window_id(SDL_Window* window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  return x11_of(window, display, xwindow) ? std::to_string(xwindow) : std::string();
}

std::string x11_display_name(SDL_Window* window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return {};
  const char* name = DisplayString(display);
  return name != nullptr ? name : "";
}

std::vector<std::uint8_t> x_settings(SDL_Window* window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return {};
  const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
  const ::Window owner = XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False));
  if (owner == None) return {};
  const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::vector<std::uint8_t> bytes;
  if (XGetWindowProperty(display, owner, settings, 0, 0x10000, False, settings, &type, &format, &count, &left, &data) ==
          Success &&
      data != nullptr && format == 8)
    bytes.assign(data, data + count);
  if (data != nullptr) XFree(data);
  return bytes;
}

int x_resource_dpi(SDL_Window* window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return 0;
  const char* resources = XResourceManagerString(display);
  if (resources == nullptr) return 0;
  const char* at = std::strstr(resources, "Xft.dpi:");
  if (at == nullptr) return 0;
  return static_cast<int>(std::strtod(at + 8, nullptr) + 0.5);
}

unsigned x11_keycode(SDL_Window* window, std::uint32_t keysym) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (keysym == 0 || !x11_of(window, display, xwindow)) return 0;
  return XKeysymToKeycode(display, keysym);  // from Xlib's copy of the keyboard map
}

}  // namespace forms::sdl
