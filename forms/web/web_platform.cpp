// The browser backend's window (a canvas on the page), event loop and
// platform services.
#include "forms/web/web_platform.h"

#include "forms/web/web_message_box.h"

// The page side, in web_platform.js.
extern "C" {
int forms_web_start();
int forms_web_open_window(const char* title, int width, int height);
void forms_web_show_window();
void forms_web_place_window(int x, int y);
void forms_web_close_window(int exit_code);
void forms_web_frame_drawn();
double forms_web_ms_of_day();
int forms_web_viewport_width();
int forms_web_viewport_height();
void forms_web_page_name(char* out, int size);
}

namespace forms::web {

WebPlatform::~WebPlatform() { close_window(); }

Status WebPlatform::start() {
  if (forms_web_start() == 0) return fail("this browser cannot draw on a canvas");
  return Status::success();
}

Status WebPlatform::open_window(const WindowStyle& style, WindowEvents& events) {
  if (forms_web_open_window(style.title.c_str(), style.client.width, style.client.height) == 0)
    return fail("cannot draw on a canvas");
  events_ = &events;
  client_ = style.client;
  outer_ = style.outer.width > 0 ? style.outer : style.client;
  open_ = true;
  listen_for_input();
  audio_.listen_for_gestures();
  dirty_.add({0, 0, client_.width, client_.height});
  return Status::success();
}

void WebPlatform::show_window() { forms_web_show_window(); }

void WebPlatform::move_window(Point p) {
  // The page shows no frame: the client area goes where it would sit inside
  // one of the outer size, with equal sides and the caption on top.
  const int side = (outer_.width - client_.width) / 2;
  const int caption = outer_.height - client_.height - side;
  forms_web_place_window(p.x + side, p.y + caption);
}

void WebPlatform::flush_paint() {
  if (!open_ || dirty_.empty()) return;
  const Rect all{0, 0, client_.width, client_.height};
  {
    ContextCanvas canvas(fonts_, images_);
    for (const Rect& dirty : dirty_.rects()) {
      const Rect area = intersect(dirty, all);
      if (area.empty()) continue;
      canvas.set_clip(area);
      events_->paint(canvas, area);
    }
  }
  dirty_.clear();
  forms_web_frame_drawn();
}

int WebPlatform::run() {
  InputEvent e;
  while (!quit_) {
    while (!quit_ && next_input(e)) deliver(e, *events_);
    if (quit_) break;
    flush_paint();
    wait_for_input();  // the page runs no script until something happens
  }
  close_window();
  return exit_code_;
}

void WebPlatform::quit(int exit_code) {
  if (quit_) return;
  quit_ = true;
  exit_code_ = exit_code;
}

void WebPlatform::close_window() {
  if (!open_) return;
  open_ = false;
  stop_listening();
  audio_.stop();
  forms_web_close_window(exit_code_);
}

void WebPlatform::message_box(std::string_view text, std::string_view title, int style) {
  show_message_box(text, title, style);
}

TimeOfDay WebPlatform::utc_time_of_day() {
  const auto ms = static_cast<long long>(forms_web_ms_of_day());
  return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
          static_cast<int>(ms % 1000)};
}

Size WebPlatform::screen_size() { return {forms_web_viewport_width(), forms_web_viewport_height()}; }

std::string WebPlatform::program_path() {
  char name[1024] = {};
  forms_web_page_name(name, sizeof name);
  return name;
}

}  // namespace forms::web

namespace forms {

Result<std::unique_ptr<Platform>> make_platform() {
  auto p = std::make_unique<web::WebPlatform>();
  if (Status s = p->start(); !s.ok()) return fail(s.error());
  return std::unique_ptr<Platform>(std::move(p));
}

}  // namespace forms
