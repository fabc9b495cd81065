// Event routing from the platform to a window's handlers.
#include "forms/host/form_host.h"

#include "forms/classic/controls.h"
#include "forms/classic/paint.h"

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
  platform_.message_box("Erro em tempo de execu\xC3\xA7\xC3\xA3o:\r\r" + failure.error(), window_.title, mb_icon_error);
  platform_.quit(1);
}

void FormHost::mouse_move(Point p, unsigned buttons, unsigned modifiers) {
  Control* target = held_ != 0 ? captured_ : window_.control_at(p);
  const EventHandler& handler = target ? target->on_mouse_move : window_.on_mouse_move;
  dispatch(handler, target, args_for(target, p, buttons, modifiers));
}

void FormHost::mouse_down(Point p, MouseButton button, unsigned /*modifiers*/) { press(p, button, true); }

void FormHost::mouse_double_click(Point p, MouseButton button, unsigned /*modifiers*/) {
  // A control that pushes turns a double-click back into a press; nothing else takes one.
  const Control* hit = held_ != 0 ? captured_ : window_.control_at(p);
  press(p, button, hit != nullptr && hit->kind->pushes);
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
