// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Event routing from the platform to a window's handlers.
#include "forms/host/form_host.h"

#include <algorithm>

#include "forms/classic/controls.h"
#include "forms/classic/paint.h"
#include "forms/model/accessible_description.h"

namespace forms {

WindowStyle window_style(const Window& window) {
  WindowStyle style;
  style.title = window.title;
  style.border = window.settings.border;
  style.border_icons = window.settings.border_icons;
  style.client = window.client;
  style.outer = window.outer;
  style.placement = window.settings.placement;
  style.icon = window.icon.images.empty() ? nullptr : &window.icon;
  return style;
}

// Shows its object's presentation only when visible; ours never are.
const ControlClass object_container_class{.name = "OLE"};

Status FormHost::open() { return platform_.open_window(window_style(window_), *this); }

void FormHost::paint(Canvas& canvas, Rect dirty) { paint_window(canvas, window_, platform_, dirty); }

MouseArgs FormHost::args_for(Control* target, Point p, unsigned buttons, unsigned modifiers) const {
  const Rect r = target ? window_.client_rect(*target) : Rect{-window_.scroll.x, -window_.scroll.y, 0, 0};
  return MouseArgs{buttons, modifiers, p.x - r.x, p.y - r.y};
}

void FormHost::dispatch(const EventHandler& handler, Control* sender, const MouseArgs& args) {
  if (ended_ || !handler) return;
  const Status s = handler(sender, args);
  if (!s.ok()) report_unhandled(s);
}

void FormHost::report_unhandled(const Status& failure) {
  ended_ = true;
  // The program ends once the box is closed, on every backend.
  platform_.message_box("Erro em tempo de execu\xC3\xA7\xC3\xA3o:\r\r" + failure.error(), window_.title, mb_icon_error,
                        [this] { platform_.quit(1); });
}

void FormHost::mouse_move(Point p, unsigned buttons, unsigned modifiers) {
  Control* target = held_ != 0 ? captured_ : window_.control_at(p);
  const EventHandler& handler = target ? target->on_mouse_move : window_.on_mouse_move;
  dispatch(handler, target, args_for(target, p, buttons, modifiers));
  publish_accessibility();
}

void FormHost::set_focus(Control* c) {
  if (window_.focus == c) return;
  if (window_.focus != nullptr) invalidate(*window_.focus);
  window_.focus = c;
  if (c != nullptr) invalidate(*c);
}

void FormHost::press_control(Control& c) { dispatch(c.on_click, &c, MouseArgs{}); }

void FormHost::window_shown() {
  shown_ = true;
  publish_accessibility();
}

void FormHost::publish_accessibility() {
  if (!shown_ || ended_) return;
  AccessibleTree tree = describe_window(window_);
  if (tree == published_) return;
  published_ = std::move(tree);
  platform_.update_accessibility(published_);
}

namespace {

std::vector<Control*> focus_order(const Window& window) {
  std::vector<Control*> order;
  for (const auto& c : window.controls)
    if (focusable(*c)) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tab_index < b->tab_index; });
  return order;
}

// The control after (or before) `from` in `order`, round the end; the first (or last) when `from` is not in it.
Control* next_in(const std::vector<Control*>& order, const Control* from, bool backward) {
  if (order.empty()) return nullptr;
  const auto at = std::find(order.begin(), order.end(), from);
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  if (at == order.end()) return backward ? order.back() : order.front();
  const std::ptrdiff_t i = at - order.begin();
  return order[static_cast<std::size_t>((i + (backward ? n - 1 : 1)) % n)];
}

}  // namespace

void FormHost::key_down(const KeyEvent& key) {
  if (ended_) return;
  if (key.key == Key::tab && (key.modifiers & (ctrl_key | alt_key)) == 0)
    set_focus(next_in(focus_order(window_), window_.focus, (key.modifiers & shift_key) != 0));
  if ((key.key == Key::enter || key.key == Key::space) && key.modifiers == 0 && window_.focus != nullptr)
    press_control(*window_.focus);
  publish_accessibility();
}

void FormHost::accessible_focus(int node) {
  Control* c = control_of_node(window_, node);
  if (c != nullptr && focusable(*c)) set_focus(c);
  publish_accessibility();
}

void FormHost::accessible_press(int node) {
  Control* c = control_of_node(window_, node);
  if (c != nullptr) press_control(*c);
  publish_accessibility();
}

void FormHost::mouse_down(Point p, MouseButton button, unsigned /*modifiers*/) {
  press(p, button, true);
  publish_accessibility();
}

void FormHost::mouse_double_click(Point p, MouseButton button, unsigned /*modifiers*/) {
  // A control that pushes turns a double-click back into a press; nothing else takes one.
  const Control* hit = held_ != 0 ? captured_ : window_.control_at(p);
  press(p, button, hit != nullptr && hit->kind->pushes);
  publish_accessibility();
}

void FormHost::press(Point p, MouseButton button, bool clicks) {
  if (held_ == 0) captured_ = window_.control_at(p);
  held_ |= button;
  if (button != left_button) return;
  click_pending_ = clicks;
  if (clicks && captured_ && captured_->kind->pushes) {
    window_.pressed = captured_;
    invalidate(*captured_);
  }
}

void FormHost::mouse_up(Point p, MouseButton button, unsigned modifiers) {
  if ((held_ & button) == 0) return;  // pressed elsewhere (another window, a scroll bar)
  held_ &= ~static_cast<unsigned>(button);
  Control* down_on = captured_;
  if (held_ == 0) captured_ = nullptr;
  if (button != left_button) return;
  const bool clicks = click_pending_;
  click_pending_ = false;
  if (window_.pressed) {
    invalidate(*window_.pressed);
    window_.pressed = nullptr;
  }
  const bool inside = Rect{0, 0, window_.client.width, window_.client.height}.contains(p);
  if (!clicks || !inside || window_.control_at(p) != down_on) return;
  const EventHandler& handler = down_on ? down_on->on_click : window_.on_click;
  dispatch(handler, down_on, args_for(down_on, p, left_button, modifiers));
  publish_accessibility();
}

void FormHost::close_requested() {
  ended_ = true;
  platform_.quit(0);
}

Status set_label_border(FormHost& host, Control& label, BorderStyle style) {
  if (label.kind != &label_class) return fail(std::string(label.name) + " is not a label");
  label.border = style;
  host.invalidate(label);
  return Status::success();
}

Status run_default_action(FormHost& host, Control& container) {
  if (container.kind != &object_container_class) return fail(std::string(container.name) + " holds no object");
  if (!container.object) return fail(std::string(container.name) + ": " + container.object_error);
  return container.object->default_action(host.platform());
}

}  // namespace forms
