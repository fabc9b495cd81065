// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The browser backend's window (a canvas on the page), event loop and
// platform services.
#include "forms/web/web_platform.h"

#include <emscripten/emscripten.h>

#include "forms/frame_metrics.h"
#include "forms/web/web_accessibility.h"
#include "forms/web/web_message_box.h"

// The page side, in web_platform.js.
extern "C" {
int forms_web_start(const char* codes);
void forms_web_run_loop();
int forms_web_open_window(const char* title, int width, int height, int outer_width, int outer_height, int centred,
                          int close_box, const std::uint8_t* icon, int icon_width, int icon_height);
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

namespace {

// The platform whose loop the page runs (run() hands it over).
WebPlatform* running = nullptr;

}  // namespace

WebPlatform::~WebPlatform() {
  if (running == this) running = nullptr;
  close_window();
}

Status WebPlatform::start() {
  if (forms_web_start(page_codes().c_str()) == 0) return fail("this browser cannot draw on a canvas");
  return Status::success();
}

namespace {

// The classic window metrics where the window does not give its outer size.
Size outer_size(const WindowStyle& style) {
  if (style.outer.width > style.client.width && style.outer.height > style.client.height) return style.outer;
  const int side = style.border == Border::sizeable ? kSizingFrame : kFixedFrame;
  return {style.client.width + 2 * side, style.client.height + 2 * side + kCaptionHeight};
}

// The caption shows the window's icon when it has border icons, as the desktop does.
const Image* caption_icon(const WindowStyle& style) {
  if (!style.border_icons) return nullptr;
  const Icon* icon = style.icon != nullptr ? style.icon : style.application_icon;
  return icon != nullptr ? nearest_image(*icon, 16) : nullptr;
}

}  // namespace

Status WebPlatform::open_window(const WindowStyle& style, WindowEvents& events) {
  const Size outer = outer_size(style);
  const Image* icon = caption_icon(style);
  const std::vector<std::uint8_t> icon_pixels = icon != nullptr ? canvas_pixels(*icon) : std::vector<std::uint8_t>{};
  if (forms_web_open_window(style.title.c_str(), style.client.width, style.client.height, outer.width, outer.height,
                            style.placement == Placement::centred ? 1 : 0, style.border_icons ? 1 : 0,
                            icon_pixels.data(), icon != nullptr ? icon->width : 0,
                            icon != nullptr ? icon->height : 0) == 0)
    return fail("cannot draw on a canvas");
  events_ = &events;
  client_ = style.client;
  open_ = true;
  listen_for_input();
  audio_.listen_for_gestures();
  dirty_.add({0, 0, client_.width, client_.height});
  return Status::success();
}

void WebPlatform::show_window() { forms_web_show_window(); }

void WebPlatform::move_window(Point p) { forms_web_place_window(p.x, p.y); }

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
  media_.start();  // what the first frame did not need comes after it
}

// Draws the first frame, then hands the loop to the page, which calls it
// whenever input is queued; the program's stack, with everything main holds,
// stays as it is while the page runs.
int WebPlatform::run() {
  running = this;
  take_input();
  forms_web_run_loop();
  emscripten_exit_with_live_runtime();
  return exit_code_;
}

void WebPlatform::take_input() {
  if (media_.take() && events_ != nullptr) events_->media_arrived();
  InputEvent e;
  while (!quit_ && next_input(e)) {
    if (e.type == PageEvent::redraw)
      dirty_.add({0, 0, client_.width, client_.height});
    else if (e.type == PageEvent::media)
      continue;  // taken above, before the input that came with it
    else if (e.type == PageEvent::box_closed)
      box_closed();
    else if (!box_open_)  // the open box is modal: the window's input is dropped
      deliver(e, *events_);
  }
  if (quit_)
    close_window();
  else
    flush_paint();
}

void WebPlatform::quit(int exit_code) {
  if (quit_) return;
  quit_ = true;
  exit_code_ = exit_code;
}

void WebPlatform::message_box(std::string_view text, std::string_view title, int style, std::function<void()> closed) {
  box_open_ = true;
  box_closed_ = std::move(closed);
  show_message_box(text, title, style);
}

void WebPlatform::box_closed() {
  box_open_ = false;
  const std::function<void()> then = std::move(box_closed_);
  box_closed_ = nullptr;
  if (then) then();
}

void WebPlatform::close_window() {
  if (!open_) return;
  open_ = false;
  stop_listening();
  audio_.stop();
  media_.stop();
  forms_web_close_window(exit_code_);
}

void WebPlatform::update_accessibility(const AccessibleTree& tree) {
  if (open_) update_mirror(tree);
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

// Called by the page (web_platform.js) whenever input is queued once run() has
// handed the loop over.
extern "C" EMSCRIPTEN_KEEPALIVE void forms_web_take_input() {
  if (forms::web::running != nullptr) forms::web::running->take_input();
}

namespace forms {

Result<std::unique_ptr<Platform>> make_platform() {
  auto p = std::make_unique<web::WebPlatform>();
  if (Status s = p->start(); !s.ok()) return fail(s.error());
  return std::unique_ptr<Platform>(std::move(p));
}

}  // namespace forms
