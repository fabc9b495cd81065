// Event routing from the platform to a window's handlers.
#include "forms/host/form_host.h"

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
  style.icon = window.icon.empty() ? nullptr : &window.icon;
  return style;
}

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
  Control* target = window_.control_at(p);
  const EventHandler& handler = target ? target->on_mouse_move : window_.on_mouse_move;
  dispatch(handler, target, args_for(target, p, buttons, modifiers));
}

void FormHost::mouse_down(Point p, MouseButton button, unsigned /*modifiers*/) {
  if (button != left_button) return;
  captured_ = window_.control_at(p);
  captured_window_ = captured_ == nullptr;
  if (captured_ && captured_->kind == ControlKind::bitmap_button) {
    window_.pressed = captured_;
    invalidate(*captured_);
  }
}

void FormHost::mouse_up(Point p, MouseButton button, unsigned modifiers) {
  if (button != left_button) return;
  Control* down_on = captured_;
  const bool was_window = captured_window_;
  captured_ = nullptr;
  captured_window_ = false;
  if (window_.pressed) {
    invalidate(*window_.pressed);
    window_.pressed = nullptr;
  }
  Control* up_on = window_.control_at(p);
  if (down_on != up_on || (down_on == nullptr && !was_window)) return;
  const EventHandler& handler = up_on ? up_on->on_click : window_.on_click;
  dispatch(handler, up_on, args_for(up_on, p, left_button, modifiers));
}

void FormHost::close_requested() {
  ended_ = true;
  platform_.quit(0);
}

Status set_label_border(FormHost& host, Control& label, BorderStyle style) {
  if (label.kind != ControlKind::label) return fail(std::string(label.name) + " is not a label");
  label.border = style;
  host.invalidate(label);
  return Status::success();
}

Status run_default_action(FormHost& host, Control& container) {
  if (container.kind != ControlKind::object_container) return fail(std::string(container.name) + " holds no object");
  if (!container.object) return fail(std::string(container.name) + ": " + container.object_error);
  return container.object->default_action(host.platform());
}

}  // namespace forms
