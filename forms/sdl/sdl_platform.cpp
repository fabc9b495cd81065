// The SDL backend's window, event loop, clock, screen and program path.
#include "forms/sdl/sdl_platform.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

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

}  // namespace

SdlPlatform::~SdlPlatform() {
  audio_.stop();           // before SDL_Quit, which would close the device behind its back
  accessibility_.reset();  // its thread posts SDL events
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
  // while this is the only thread, before SDL opens the input method.
  setenv("XCOMPOSEFILE", "/dev/null", 1);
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
  if (driver == "x11") {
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
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (style.border == Border::sizeable) flags |= SDL_WINDOW_RESIZABLE;
  // SDL centres a window whose position is left open and tells the window
  // manager it was placed by the user. The system's placement is asked for with
  // no position at all: at the origin, the X server's own default without a
  // window manager, and with the position taken out of the hints.
  const bool system_places = style.placement == Placement::system_default;
  const int at = system_places ? 0 : SDL_WINDOWPOS_UNDEFINED;
  window_ = SDL_CreateWindow(style.title.c_str(), at, at, style.client.width, style.client.height, flags);
  if (window_ == nullptr) return fail(std::string("cannot open a window: ") + SDL_GetError());
  if (system_places) leave_placement_to_window_manager(window_);
  // A window without an icon of its own shows the application's. SDL takes
  // one image; on X11 the window then offers every image of the icon.
  if (const Icon* icon = style.icon != nullptr ? style.icon : style.application_icon) {
    if (const Image* image = nearest_image(*icon, 32)) {
      if (SDL_Surface* surface = surface_from_image(*image)) {
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
      }
    }
    set_icon_images(window_, icon->images);
  }
  if (!style.border_icons) hide_border_icons(window_);
  set_application_name(window_, style.application_title.empty() ? style.title : style.application_title);
  // Everything is drawn into the window's surface: without one nothing would ever appear.
  if (SDL_GetWindowSurface(window_) == nullptr)
    return fail(std::string("cannot draw into the window: ") + SDL_GetError());
  dirty_.add({0, 0, style.client.width, style.client.height});
  return Status::success();
}

void SdlPlatform::show_window() {
  SDL_ShowWindow(window_);
  shown_ = true;
}

void SdlPlatform::move_window(Point p) {
  // SDL places the client area; the window manager adds its frame around it.
  SDL_SetWindowPosition(window_, p.x, p.y);
}

void SdlPlatform::invalidate(Rect r) { dirty_.add(r); }

void SdlPlatform::update_accessibility(const AccessibleTree& tree) {
  if (window_ == nullptr) return;
  if (!accessibility_) accessibility_ = std::make_unique<Accessibility>();
  Point origin;
  // Wayland tells no window where it stands: positions stay window-relative.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland") SDL_GetWindowPosition(window_, &origin.x, &origin.y);
  accessibility_->update(tree, origin);
}

void SdlPlatform::invalidate_whole_window() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  invalidate({0, 0, w, h});
}

void SdlPlatform::flush_paint() {
  if (window_ == nullptr || dirty_.empty() || events_ == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    std::fprintf(stderr, "cannot draw into the window: %s\n", SDL_GetError());
    quit(1);
    return;
  }
  const Rect all{0, 0, surface->w, surface->h};
  SDL_Rect painted[DirtyRegion::kMaxRects];
  int count = 0;
  SurfaceCanvas canvas(surface, fonts_, surfaces_);
  for (const Rect& dirty : dirty_.rects()) {
    const Rect area = intersect(dirty, all);
    if (area.empty()) continue;
    events_->paint(canvas, area);
    painted[count++] = SDL_Rect{area.x, area.y, area.width, area.height};
  }
  dirty_.clear();
  SDL_SetClipRect(surface, nullptr);
  if (count > 0) SDL_UpdateWindowSurfaceRects(window_, painted, count);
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
  audio_.stop();
  return exit_code_;
}

void SdlPlatform::quit(int exit_code) {
  if (quit_) return;
  quit_ = true;
  exit_code_ = exit_code;
}

void SdlPlatform::handle(const SDL_Event& e) {
  if (e.type == AudioOutput::finished_event()) {
    audio_.on_finished();
    return;
  }
  if (accessibility_ && accessibility_->handle(e, *events_)) return;
  switch (e.type) {
    case SDL_QUIT:
      events_->close_requested();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        events_->close_requested();
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        events_->resized({e.window.data1, e.window.data2});
        invalidate({0, 0, e.window.data1, e.window.data2});
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        invalidate_whole_window();
      }
      break;
    case SDL_MOUSEMOTION: {
      SDL_Event next{};
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
          echoes_leave(e.motion, next, {w, h}))
        break;  // leaving the window is not a move
      events_->mouse_move({e.motion.x, e.motion.y}, buttons_of(e.motion.state), modifiers_of(SDL_GetModState()));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (is_double_click(e.button))
        events_->mouse_double_click({e.button.x, e.button.y}, button_of(e.button.button),
                                    modifiers_of(SDL_GetModState()));
      else
        events_->mouse_down({e.button.x, e.button.y}, button_of(e.button.button), modifiers_of(SDL_GetModState()));
      break;
    case SDL_MOUSEBUTTONUP:
      events_->mouse_up({e.button.x, e.button.y}, button_of(e.button.button), modifiers_of(SDL_GetModState()));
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

TimeOfDay SdlPlatform::utc_time_of_day() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  const long long ms_of_day = (static_cast<long long>(ts.tv_sec) % 86400) * 1000 + ts.tv_nsec / 1000000;
  return {static_cast<int>(ms_of_day / 3600000), static_cast<int>(ms_of_day / 60000 % 60),
          static_cast<int>(ms_of_day / 1000 % 60), static_cast<int>(ms_of_day % 1000)};
}

Size SdlPlatform::screen_size() {
  SDL_Rect r{};
  if (SDL_GetDisplayBounds(0, &r) != 0) return {};
  return {r.w, r.h};
}

int SdlPlatform::screen_dpi() {
  const int dpi = x_resource_dpi(window_);
  return dpi > 0 ? dpi : 96;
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
