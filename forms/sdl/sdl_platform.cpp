// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The SDL backend's window, event loop, clock, screen and program path.
#include "forms/sdl/sdl_platform.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "forms/sdl/device_scale.h"
#include "forms/sdl/sdl_input.h"
#include "forms/sdl/x11_hints.h"

namespace forms::sdl {

namespace {

// A hang-up ends the program as SIGTERM does. SDL's own SIGTERM handler only
// marks a quit as pending, which is all a signal handler may safely do; its
// event loop turns that into SDL_QUIT.
void request_quit_on_signal(int) { std::raise(SIGTERM); }

// What could not be reached, by the names the environment gives: "cannot open
// display :61", "cannot reach the Wayland display wayland-1"; `otherwise` when
// neither is named.
std::string unreachable_displays(const std::string& otherwise) {
  std::string what;
  if (const char* x = SDL_getenv("DISPLAY"); x != nullptr && *x != '\0') what = std::string("cannot open display ") + x;
  if (const char* w = SDL_getenv("WAYLAND_DISPLAY"); w != nullptr && *w != '\0')
    what += (what.empty() ? "" : ", ") + std::string("cannot reach the Wayland display ") + w;
  return what.empty() ? otherwise : what;
}

// Whether SDL will try its X11 driver first: asked for first by name, or, with
// none named, a DISPLAY to open (SDL 2 tries X11 before Wayland).
bool x11_is_tried_first() {
  const char* named = SDL_getenv("SDL_VIDEODRIVER");
  if (named != nullptr && *named != '\0') return std::string_view(named).substr(0, 3) == "x11";
  const char* display = SDL_getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

}  // namespace

SdlPlatform::~SdlPlatform() {
  alert_.stop();           // before SDL_Quit: its thread may still post an event
  audio_.stop();           // before SDL_Quit, which would close the device behind its back
  accessibility_.reset();  // its thread posts SDL events
  frame_.release();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

Status SdlPlatform::start() {
  // Before SDL starts, so SDL's own handler falls back to it and restores it at the end.
  report_x_errors_and_continue();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The runtime has no text entry: keys arrive as key codes and are never
  // composed (no dead keys, no Compose sequences). An empty compose table
  // spares Xlib's input method from parsing the locale's, about half a
  // megabyte, which is most of the work of starting a small window. Set
  // while this is the only thread, before SDL opens the input method, and
  // only for X11: xkbcommon (Wayland) cannot read /dev/null and says so.
  if (x11_is_tried_first()) setenv("XCOMPOSEFILE", "/dev/null", 1);
  if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr &&
      SDL_getenv("SDL_VIDEODRIVER") == nullptr)
    return fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  const bool init_failed = SDL_Init(SDL_INIT_VIDEO) != 0;
  // Without a desktop SDL may fall back to a console or off-screen driver;
  // only take one of those when it was asked for by name.
  const std::string driver = init_failed ? "" : SDL_GetCurrentVideoDriver();
  if (init_failed || (driver != "x11" && driver != "wayland" && SDL_getenv("SDL_VIDEODRIVER") == nullptr)) {
    const std::string why = init_failed ? SDL_GetError() : "SDL found only the " + driver + " video driver";
    if (!init_failed) SDL_Quit();
    return fail("no display: " + unreachable_displays(why));
  }
  x11_ = driver == "x11";
  if (x11_) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A window surface drawn through an accelerated renderer makes SDL recreate
    // the X window, which drops the hints open_window() has set on it. Other
    // drivers (Wayland) have no surface of their own and need the renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  std::signal(SIGHUP, request_quit_on_signal);
  return Status::success();
}

Status SdlPlatform::open_window(const WindowStyle& style, WindowEvents& events) {
  events_ = &events;
  // On Wayland a high-density window gets a buffer at the output's scale.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (style.border == Border::sizeable) flags |= SDL_WINDOW_RESIZABLE;
  // SDL centres a window whose position is left open and tells the window
  // manager it was placed by the user. The system's placement is asked for with
  // no position at all: at the origin, the X server's own default without a
  // window manager, and with the position taken out of the hints.
  const bool system_places = style.placement == Placement::system_default;
  const int at = system_places ? 0 : SDL_WINDOWPOS_UNDEFINED;
  window_ = SDL_CreateWindow(style.title.c_str(), at, at, style.client.width, style.client.height, flags);
  if (window_ == nullptr) return fail(std::string("cannot open a window: ") + SDL_GetError());
  apply_scale(style.client);
  if (system_places) leave_placement_to_window_manager(window_);
  // A window without an icon of its own shows the application's.
  if (const Icon* icon = style.icon != nullptr ? style.icon : style.application_icon) set_icon(*icon);
  if (!style.border_icons) hide_border_icons(window_);
  set_application_name(window_, style.application_title.empty() ? style.title : style.application_title);
  // Everything is drawn into the window's surface (a high-density Wayland
  // window's through a renderer): without one nothing would ever appear.
  if (Status s = frame_.attach(window_, !x11_ && scale_ > 1); !s.ok()) return s;
  dirty_.add({0, 0, style.client.width, style.client.height});
  return Status::success();
}

int SdlPlatform::desktop_scale() {
  if (x11_) {
    if (const char* gdk = SDL_getenv("GDK_SCALE"); gdk != nullptr && *gdk != '\0')
      return usable_scale(whole_number(gdk).value_or(0), std::string("GDK_SCALE=") + gdk);
    const std::vector<std::uint8_t> settings = x_settings(window_);
    if (const auto factor = xsettings_integer(settings, "Gdk/WindowScalingFactor"))
      return usable_scale(*factor, "Gdk/WindowScalingFactor " + std::to_string(*factor));
    return 1;
  }
  // Wayland: the buffer SDL made for the output, against the window's size.
  int w = 0, h = 0, pixels_w = 0, pixels_h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GetWindowSizeInPixels(window_, &pixels_w, &pixels_h);
  return w > 0 && pixels_w >= w ? usable_scale(pixels_w / w, "the buffer scale " + std::to_string(pixels_w / w)) : 1;
}

void SdlPlatform::apply_scale(Size client) {
  scale_ = desktop_scale();
  // An X11 window is sized in the screen's pixels: made scale_ times larger
  // here, before it is shown. A Wayland window keeps the layout's size.
  window_units_ = x11_ ? scale_ : 1;
  if (window_units_ > 1) SDL_SetWindowSize(window_, client.width * window_units_, client.height * window_units_);
}

void SdlPlatform::set_icon(const Icon& icon) {
  // SDL takes one image; on X11 the window then offers every image of the
  // icon, and each enlarged by the scale where no image of that size exists.
  if (const Image* image = nearest_image(icon, 32)) {
    if (SDL_Surface* surface = surface_from_image(enlarged(*image, scale_))) {
      SDL_SetWindowIcon(window_, surface);
      SDL_FreeSurface(surface);
    }
  }
  std::vector<Image> images = icon.images;
  if (scale_ > 1) {
    for (const Image& image : icon.images) {
      const bool size_exists = std::any_of(icon.images.begin(), icon.images.end(), [&](const Image& other) {
        return other.width == image.width * scale_ && other.height == image.height * scale_;
      });
      if (!size_exists) images.push_back(enlarged(image, scale_));
    }
  }
  set_icon_images(window_, images);
}

Point SdlPlatform::layout_point(int x, int y) const {
  // Rounded down, also left of and above the window while a button is held.
  auto down = [this](int v) { return v >= 0 ? v / window_units_ : -((-v + window_units_ - 1) / window_units_); };
  return {down(x), down(y)};
}

int SdlPlatform::surface_scale(SDL_Window* window, const SDL_Surface* surface) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return w > 0 ? std::max(1, surface->w * window_units_ / w) : 1;
}

Size SdlPlatform::layout_size(int w, int h) const {
  return {(w + window_units_ - 1) / window_units_, (h + window_units_ - 1) / window_units_};
}

void SdlPlatform::show_window() {
  SDL_ShowWindow(window_);
  shown_ = true;
}

void SdlPlatform::move_window(Point p) {
  // SDL places the client area; the window manager adds its frame around it.
  SDL_SetWindowPosition(window_, p.x * window_units_, p.y * window_units_);
}

void SdlPlatform::invalidate(Rect r) { dirty_.add(r); }

void SdlPlatform::update_accessibility(const AccessibleTree& tree) {
  if (window_ == nullptr) return;
  if (!accessibility_) accessibility_ = std::make_unique<Accessibility>();
  Point origin;
  // Wayland tells no window where it stands: positions stay window-relative.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland") SDL_GetWindowPosition(window_, &origin.x, &origin.y);
  accessibility_->set_active(window_active_ ? 0 : -1);
  accessibility_->update(tree, origin);
}

void SdlPlatform::invalidate_whole_window() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Size layout = layout_size(w, h);
  invalidate({0, 0, layout.width, layout.height});
}

void SdlPlatform::flush_paint() {
  if (window_ == nullptr || dirty_.empty() || events_ == nullptr) return;
  bool fresh = false;
  SDL_Surface* surface = frame_.surface(fresh);
  if (surface == nullptr) {
    std::fprintf(stderr, "cannot draw into the window: %s\n", SDL_GetError());
    quit(1);
    return;
  }
  // The surface has the window's size in device pixels; on Wayland that
  // follows the output the window is on.
  scale_ = surface_scale(window_, surface);
  if (fresh) invalidate_whole_window();
  const Rect all{0, 0, (surface->w + scale_ - 1) / scale_, (surface->h + scale_ - 1) / scale_};
  const SDL_Rect device_all{0, 0, surface->w, surface->h};
  SDL_Rect painted[DirtyRegion::kMaxRects];
  int count = 0;
  SurfaceCanvas canvas(surface, fonts_, surfaces_, scale_);
  for (const Rect& dirty : dirty_.rects()) {
    const Rect area = intersect(dirty, all);
    if (area.empty()) continue;
    events_->paint(canvas, area);
    const SDL_Rect device = device_rect(area, scale_);
    SDL_IntersectRect(&device, &device_all, &painted[count++]);
  }
  dirty_.clear();
  SDL_SetClipRect(surface, nullptr);
  if (count > 0) frame_.present(painted, count);
}

void SdlPlatform::push_alert_failed() const {
  SDL_Event e{};
  e.type = alert_failed_event_;
  SDL_PushEvent(&e);
}

void SdlPlatform::beep() {
  if (!alert_.play({x11_window_id(window_), x11_display_name(window_)})) audio_.beep();
}

int SdlPlatform::run() {
  // The first frame goes out before anything that waits on the X server.
  flush_paint();
  SDL_Event e;
  while (!quit_) {
    while (!quit_ && SDL_PollEvent(&e)) handle(e);
    if (quit_) break;
    flush_paint();
    if (quit_) break;
    if (!SDL_WaitEvent(&e)) break;
    handle(e);
  }
  // Every way out of the loop ends here, before the caller frees what plays.
  alert_.stop();
  audio_.stop();
  return exit_code_;
}

void SdlPlatform::quit(int exit_code) {
  if (quit_) return;
  quit_ = true;
  exit_code_ = exit_code;
}

void SdlPlatform::handle(const SDL_Event& e) {
  if (e.type == audio_.finished_event()) {
    audio_.on_finished();
    return;
  }
  if (e.type == alert_failed_event_) {
    audio_.beep();  // the desktop's sound could not play: our own tone instead
    return;
  }
  if (accessibility_ && accessibility_->handle(e, *events_)) return;
  if (reader_takes(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      events_->close_requested();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        events_->close_requested();
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const Point client = layout_point(e.window.data1, e.window.data2);
        events_->resized({client.x, client.y});
        invalidate_whole_window();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        invalidate_whole_window();
      } else if (e.window.windowID == SDL_GetWindowID(window_)) {
        note_keyboard_focus(e.window);
      }
      break;
    case SDL_MOUSEMOTION: {
      SDL_Event next{};
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
          echoes_leave(e.motion, next, {w, h}))
        break;  // leaving the window is not a move
      events_->mouse_move(layout_point(e.motion.x, e.motion.y), buttons_of(e.motion.state),
                          modifiers_of(SDL_GetModState()));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (is_double_click(e.button))
        events_->mouse_double_click(layout_point(e.button.x, e.button.y), button_of(e.button.button),
                                    modifiers_of(SDL_GetModState()));
      else
        events_->mouse_down(layout_point(e.button.x, e.button.y), button_of(e.button.button),
                            modifiers_of(SDL_GetModState()));
      break;
    case SDL_MOUSEBUTTONUP:
      events_->mouse_up(layout_point(e.button.x, e.button.y), button_of(e.button.button),
                        modifiers_of(SDL_GetModState()));
      break;
    case SDL_KEYDOWN: {
      const KeyEvent k = key_of(e.key);
      if (k.key == Key::f4 && (k.modifiers & alt_key)) {
        events_->close_requested();  // what the desktop does for Alt+F4
      } else {
        events_->key_down(k);
      }
      break;
    }
    case SDL_KEYUP:
      events_->key_up(key_of(e.key));
      break;
    default:
      break;
  }
}

void SdlPlatform::note_keyboard_focus(const SDL_WindowEvent& e) {
  if (e.event != SDL_WINDOWEVENT_FOCUS_GAINED && e.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
  window_active_ = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
  if (accessibility_) accessibility_->set_active(window_active_ ? 0 : -1);
}

bool SdlPlatform::reader_takes(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
  return accessibility_ && accessibility_->reader_takes(e.key, window_);
}

Size SdlPlatform::screen_size() {
  SDL_Rect r{};
  if (SDL_GetDisplayBounds(0, &r) != 0) return {};
  return layout_size(r.w, r.h);
}

int SdlPlatform::screen_dpi() {
  // The layout's density: the screen's, less the part the scale draws. Without
  // Xft.dpi the screen is taken to be as dense as the scale says.
  const int dpi = x_resource_dpi(window_);
  return dpi > 0 ? layout_dpi(dpi, scale_) : 96;
}

std::string SdlPlatform::program_path() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace forms::sdl

namespace forms {

Result<std::unique_ptr<Platform>> make_platform() {
  auto p = std::make_unique<sdl::SdlPlatform>();
  if (Status s = p->start(); !s.ok()) return fail(s.error());
  return std::unique_ptr<Platform>(std::move(p));
}

}  // namespace forms
