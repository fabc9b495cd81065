// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Reading a form's description, its keyboard, scroll bars and control moves.
#include "forms/application/form.h"

#include <algorithm>

#include "forms/application/bitmap_button.h"
#include "forms/application/button_keys.h"
#include "forms/application/centring.h"
#include "forms/application/density.h"
#include "forms/application/scroll_bar_look.h"
#include "forms/look/button_look.h"

namespace forms {

// Carries a form from its stored description to a visible window and then handles its share of
// each event. The description is read first, since opening and showing work on the window and host
// built there. During an event, control moves change the bounds at once but only note the old
// rectangles; event_done later invalidates them and lays out the scroll bars again. Dragging,
// paging and resizing all pass through update_scroll_bars, which keeps the stored layout and the
// window's scroll offset in step.
Form::~Form() = default;

Status Form::read_description(const FormDescription& description, Platform& platform, const MediaReaders& readers,
                              const ButtonGlyphs& glyphs) {
  platform_ = &platform;
  settings_ = description.form;
  auto built = build_with_media(description.window, readers, platform);
  if (!built) return fail(built.error());
  window_ = std::move(built).value();
  // A description without a client size gets one derived from its outer size and border.
  if (window_->client == Size{}) window_->client = client_for_outer(window_->outer, window_->settings.border);
  host_ = std::make_unique<FormHost>(platform, *window_, static_cast<WindowBehaviour*>(this));
  if (Status s = bind_by_name(*window_, members(), methods()); !s.ok()) return s;
  // Comes after the handlers are bound, because it wraps whatever click handler each button has by
  // then.
  attach_buttons(glyphs);
  centre_on_show_ = window_->settings.placement == Placement::centred;
  update_scroll_bars();
  return Status::success();
}

void Form::attach_buttons(const ButtonGlyphs& glyphs) {
  for (auto& owned : window_->controls) {
    Control* c = owned.get();
    const ButtonClass* button = button_class_of(*c);
    if (button == nullptr) continue;
    if (auto g = glyphs.find(button->button_kind); g != glyphs.end()) c->picture = g->second.normal;
    const int result = button->roles.modal_result;
    // The result is stored before the handler runs, so the handler can already read modal_result.
    // A button whose result is mr_none leaves the earlier value in place, and one without a
    // handler still succeeds.
    c->on_click = [this, result, handler = c->on_click](Control* sender, const MouseArgs& args) {
      if (result != mr_none) modal_result = result;
      return handler ? handler(sender, args) : Status::success();
    };
  }
}

Status Form::open(std::string_view application_title, const Icon* application_icon) {
  WindowStyle style = window_style(*window_);
  style.application_title = std::string(application_title);
  style.application_icon = application_icon;
  if (Status s = platform_->open_window(style, *host_); !s.ok()) return s;
  const WindowSettings& ws = window_->settings;
  // A stored position of 0, 0 sends no move, leaving the window where the platform put it.
  if (ws.left != 0 || ws.top != 0) platform_->move_window({to_pixels(ws.units, ws.left), to_pixels(ws.units, ws.top)});
  if (settings_.density_scaled) apply_density_scaling(*window_, settings_, platform_->screen_dpi(), *platform_);
  // Density scaling may have changed the controls' bounds, so the layout made when the description
  // was read can be out of date.
  update_scroll_bars();
  return Status::success();
}

void Form::show() {
  if (centre_on_show_) {
    // The outer size may be unset, in which case the client size stands in for it.
    const Size outer = window_->outer.width > 0 ? window_->outer : window_->client;
    platform_->move_window(centred_position(platform_->screen_size(), outer));
    // Cleared so that showing the window again leaves it where it is by then.
    centre_on_show_ = false;
  }
  if (window_->focus == nullptr) {
    const auto order = focus_order(*window_);
    if (!order.empty()) window_->focus = order.front();
  }
  platform_->show_window();
  host_->window_shown();
}

// On the window, the visible client area's top-left is the origin, wherever its contents are scrolled.
void Form::set_left(Control& c, int left) { move_to(c, {left + (c.parent ? 0 : window_->scroll.x), c.bounds.y}); }
// With the contents scrolled down by 40, a top of 10 is stored as 50 for a control directly on the
// window; one with a parent stores 10.
void Form::set_top(Control& c, int top) { move_to(c, {c.bounds.x, top + (c.parent ? 0 : window_->scroll.y)}); }

void Form::move_to(Control& c, Point to) {
  if (c.bounds.x == to.x && c.bounds.y == to.y) return;
  const Rect before = window_->client_rect(c);
  // Only the first rectangle of an event is kept, since that is where the control was last
  // painted. Moving from x 10 to 20 and then 30 records 10 alone.
  if (std::none_of(moved_.begin(), moved_.end(), [&](const auto& m) { return m.first == &c; }))
    moved_.emplace_back(&c, before);
  c.bounds.x = to.x;
  c.bounds.y = to.y;
  if (on_control_moved) on_control_moved(c, before, window_->client_rect(c));
}

void Form::set_focus(Control* c) { host_->set_focus(c); }

void Form::click_button(Control& button) { host_->press_control(button); }

// A control that ended where it began needs no repaint. The list holds plain pointers, so it is
// emptied here and the controls in it must live until then.
void Form::event_done() {
  for (const auto& [c, before] : moved_) {
    const Rect after = window_->client_rect(*c);
    if (after == before) continue;
    platform_->invalidate(before);
    platform_->invalidate(after);
  }
  moved_.clear();
  update_scroll_bars();
}

namespace {

// Two hidden bars are equal whatever their other fields hold, which avoids needless repaints.
bool same_bar(const ScrollBar& a, const ScrollBar& b) {
  return a.shown == b.shown && (!a.shown || (a.bar == b.bar && a.range == b.range && a.position == b.position));
}

}  // namespace

void Form::update_scroll_bars() { update_scroll_bars(window_->scroll); }

// The wanted position is a request; the one the layout returns is what gets stored. An axis whose
// bar is hidden goes back to 0, so contents cannot stay scrolled with no bar to bring them back.
void Form::update_scroll_bars(Point wanted) {
  const Size extent = settings_.auto_scroll ? content_extent(*window_) : Size{};
  const ScrollLayout next = layout_scroll_bars(window_->client, extent, wanted);
  const Point scroll{next.horizontal.shown ? next.horizontal.position : 0,
                     next.vertical.shown ? next.vertical.position : 0};
  const bool contents_moved = !(scroll == window_->scroll) || !(next.view == scroll_.view);
  const bool bars_changed =
      !same_bar(next.horizontal, scroll_.horizontal) || !same_bar(next.vertical, scroll_.vertical);
  // The old layout is copied before being replaced because a bar that vanished or moved must also
  // be repainted where it used to be.
  const ScrollLayout before = scroll_;
  scroll_ = next;
  window_->scroll = scroll;
  if (contents_moved) {
    platform_->invalidate({0, 0, window_->client.width, window_->client.height});
  } else if (bars_changed) {
    for (const ScrollLayout* l : {&before, static_cast<const ScrollLayout*>(&scroll_)})
      for (const ScrollBar* b : {&l->horizontal, &l->vertical})
        if (b->shown) platform_->invalidate(b->bar);
  }
}

void Form::scroll_to(Point position) { update_scroll_bars(position); }

const ScrollBar* Form::dragged_bar() const {
  return drag_ == Drag::horizontal ? &scroll_.horizontal : drag_ == Drag::vertical ? &scroll_.vertical : nullptr;
}

// Pressing the thumb starts a drag and remembers where in the thumb the pointer was, so that it
// does not jump to the pointer. Any other part scrolls at once, on its own axis only.
bool Form::take_press(Point p) {
  for (const ScrollBar* b : {&scroll_.horizontal, &scroll_.vertical}) {
    const ScrollPart part = scroll_part_at(*b, p);
    if (part == ScrollPart::none) continue;
    if (part == ScrollPart::thumb) {
      const Rect thumb = thumb_rect(*b);
      drag_ = b->vertical ? Drag::vertical : Drag::horizontal;
      drag_offset_ = b->vertical ? p.y - thumb.y : p.x - thumb.x;
      return true;
    }
    const int position = scroll_position_after(*b, part);
    scroll_to(b->vertical ? Point{window_->scroll.x, position} : Point{position, window_->scroll.y});
    return true;
  }
  // A press that hit no part still counts as taken when it lies on a shown bar or in the corner.
  const bool on_bar = (scroll_.horizontal.shown && scroll_.horizontal.bar.contains(p)) ||
                      (scroll_.vertical.shown && scroll_.vertical.bar.contains(p)) || scroll_.corner.contains(p);
  return on_bar;
}

void Form::paint_over(Canvas& canvas, Rect dirty) { paint_scroll_bars(canvas, scroll_, dirty); }

bool Form::take_move(Point p, bool captured) {
  if (const ScrollBar* b = dragged_bar()) {
    // The thumb's start is measured along the bar: pointer at y 87, bar at y 20 and offset 7 give
    // 87 - 20 - 7 = 60.
    const int start = (b->vertical ? p.y - b->bar.y : p.x - b->bar.x) - drag_offset_;
    const int position = scroll_position_for_thumb(*b, start);
    scroll_to(b->vertical ? Point{window_->scroll.x, position} : Point{position, window_->scroll.y});
    return true;
  }
  // Over the bars nothing moves, unless a control holds the mouse.
  return !captured && (p.x >= scroll_.view.width || p.y >= scroll_.view.height);
}

bool Form::take_release(Point) {
  if (drag_ == Drag::none) return false;
  drag_ = Drag::none;
  return true;
}

// The buttons list runs parallel to the focus order, so the outcome's index fits both. Focusable
// controls that are no bitmap buttons must stay in it, with empty roles, or the indices would
// shift. The key is reported as taken even when it has no effect.
bool Form::take_key(const KeyEvent& key) {
  const std::vector<Control*> order = focus_order(*window_);
  std::vector<KeyButton> buttons;
  int focused = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const ButtonClass* button = button_class_of(*order[i]);
    const ButtonRoles roles = button ? button->roles : ButtonRoles{};
    buttons.push_back({accelerator_of(order[i]->caption), roles.is_default, roles.is_cancel});
    if (order[i] == window_->focus) focused = static_cast<int>(i);
  }
  const KeyOutcome outcome = decide_button_key(key, buttons, focused);
  if (outcome.kind == KeyOutcome::click) click_button(*order[static_cast<std::size_t>(outcome.button)]);
  if (outcome.kind == KeyOutcome::focus) set_focus(order[static_cast<std::size_t>(outcome.button)]);
  return true;
}

void Form::resized(Size client) {
  update_scroll_bars();
  // The layout update repaints only on a change it notices, so the whole client area is
  // invalidated here regardless.
  platform_->invalidate({0, 0, client.width, client.height});
}

}  // namespace forms
