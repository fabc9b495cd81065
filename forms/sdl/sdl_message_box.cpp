// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The SDL backend's message box: a second SDL window, modal for the main one,
// laid out and painted by the classic look (SDL's own box has no icon). While
// it is open the main window is kept drawn and its input is dropped; readers
// see it as a dialog beside the window, its OK button focused.
#include <algorithm>
#include <cstdio>
#include <string>

#include "forms/look/message_box.h"
#include "forms/sdl/sdl_input.h"
#include "forms/sdl/sdl_platform.h"
#include "forms/sdl/x11_hints.h"

namespace forms::sdl {

namespace {

struct BoxState {
  MessageBoxLayout layout;
  Image icon;
  Uint32 id = 0;
  bool pressed = false;  // the OK button held down
  bool open = true;
  bool repaint = true;
};

bool is_for_box(const SDL_Event& e, Uint32 box_id) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      return e.window.windowID == box_id;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return e.button.windowID == box_id;
    case SDL_KEYDOWN:
      return e.key.windowID == box_id;
    default:
      return false;
  }
}

// Window, key and mouse events for the box itself; `at`: the pointer in the layout's pixels.
void handle_box_event(BoxState& box, const SDL_Event& e, Point at) {
  if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) box.open = false;
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) box.repaint = true;
  } else if (e.type == SDL_KEYDOWN) {
    const Key k = key_of(e.key).key;
    if (k == Key::enter || k == Key::space || k == Key::escape) box.open = false;
  } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
    box.pressed = box.layout.ok_button.contains(at);
    box.repaint = true;
  } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
    if (box.pressed && box.layout.ok_button.contains(at)) box.open = false;
    box.pressed = false;
    box.repaint = true;
  }
}

// A text's line breaks as readers take them: each carriage return, alone or
// before a line feed, becomes one line feed.
std::string with_line_feeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

// The box as a reader sees it: the dialog named by its title and described
// by its text, the text, and the OK button.
AccessibleTree box_description(const MessageBoxLayout& l, std::string_view title, std::string_view text,
                               TextMetrics& metrics) {
  int text_w = 0;
  for (auto line : l.lines) text_w = std::max(text_w, metrics.text_size(l.font, line).width);
  const int dialog = Accessibility::box_node;
  const Rect text_rect{l.text_at.x, l.text_at.y, text_w, l.line_height * static_cast<int>(l.lines.size())};
  const std::string read = with_line_feeds(text);
  AccessibleTree t(3);
  t[0] = {dialog, -1, AccessibleRole::dialog, std::string(title), read, {0, 0, l.client.width, l.client.height}};
  t[1] = {dialog + 1, dialog, AccessibleRole::text, read, {}, text_rect};
  t[2] = {dialog + 2, dialog, AccessibleRole::button, "OK", {}, l.ok_button, true, true, true};
  return t;
}

}  // namespace

void SdlPlatform::paint_message_box_window(SDL_Window* window, const MessageBoxLayout& layout, const Image& icon,
                                           bool ok_pressed) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (s == nullptr) return;
  // A Wayland window's own surface has its unscaled size: drawn at 1 there.
  SurfaceCanvas canvas(s, fonts_, surfaces_, surface_scale(window, s));
  paint_message_box(canvas, layout, icon, ok_pressed, fonts_);
  SDL_SetClipRect(s, nullptr);
  SDL_UpdateWindowSurface(window);
}

void SdlPlatform::message_box(std::string_view text, std::string_view title, int style, std::function<void()> closed) {
  show_message_box(text, title, style);
  if (closed) closed();
}

void SdlPlatform::show_message_box(std::string_view text, std::string_view title, int style) {
  BoxState box{layout_message_box(text, style, fonts_), stock_icon(style)};
  SDL_Window* window =
      SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       box.layout.client.width * window_units_, box.layout.client.height * window_units_,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                 text.data());
    return;
  }
  if (window_ != nullptr) SDL_SetWindowModalFor(window, window_);
  hide_border_icons(window);
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  box.id = SDL_GetWindowID(window);
  if (accessibility_) {
    Point origin;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland") SDL_GetWindowPosition(window, &origin.x, &origin.y);
    accessibility_->show_box(box_description(box.layout, title, text, fonts_), origin, (style & 0xF0) == mb_icon_error);
  }
  SDL_Event e;
  while (box.open) {
    if (box.repaint) paint_message_box_window(window, box.layout, box.icon, box.pressed);
    box.repaint = false;
    flush_paint();  // keep the main window drawn while the box is up
    if (!SDL_WaitEvent(&e)) break;
    if (e.type == audio_.finished_event()) {
      audio_.on_finished();
    } else if (accessibility_ && accessibility_->presses(e, Accessibility::box_node + 2)) {
      box.open = false;  // a reader pressed OK
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && accessibility_) {
      accessibility_->set_active(e.window.windowID == box.id ? Accessibility::box_node : 0);
      if (e.window.windowID != box.id) window_active_ = true;
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && accessibility_) {
      accessibility_->set_active(-1);
      if (e.window.windowID != box.id) window_active_ = false;
    } else if (reader_takes(e)) {
      // a screen reader's command, not the box's
    } else if (e.type == SDL_QUIT) {
      box.open = false;
      SDL_PushEvent(&e);  // the main loop still has to see it
    } else if (is_for_box(e, box.id)) {
      const bool mouse = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
      handle_box_event(box, e, mouse ? layout_point(e.button.x, e.button.y) : Point{});
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
      invalidate_whole_window();
    }
    // Anything else, input for the main window above all, is dropped.
  }
  if (accessibility_) {
    accessibility_->close_box();
    accessibility_->set_active(window_active_ ? 0 : -1);
  }
  SDL_DestroyWindow(window);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);  // input that arrived meanwhile is not replayed
}

}  // namespace forms::sdl
