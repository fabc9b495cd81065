// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Event routing from the platform to a window's handlers.
#include "forms/host/form_host.h"

#include <algorithm>

#include "forms/classic/controls.h"
#include "forms/classic/paint.h"
#include "forms/model/accessible_description.h"

namespace forms {

// Turns platform events on one window into calls on its behaviour, its controls' classes and the
// bound handlers, and runs actions that wait for stored media. The mouse events share held_,
// captured_ and click_pending_, which press sets and release clears, so that a down and an up can
// be matched into a click. Handlers run through dispatch, and finish_event then lets the behaviour
// repaint before the accessible description is compared. Once ended_ is set no handler or waiting
// action starts, so it is set before the platform is asked to show a box or quit. An object whose
// data come late keeps its server until arrival_of uses it.
WindowStyle window_style(const Window& window) {
  WindowStyle style;
  style.title = window.title;
  style.border = window.settings.border;
  style.border_icons = window.settings.border_icons;
  style.client = window.client;
  style.outer = window.outer;
  style.placement = window.settings.placement;
  // Points into the window's own icon, so the style is good only while the window lives; null
  // means the window has no icon images.
  style.icon = window.icon.images.empty() ? nullptr : &window.icon;
  return style;
}

namespace {

// Makes the container's object with the server registered for its class; the
// reason it could not be made stays with the container and in `media_errors`.
// Data that have not arrived keep the server until they have.
void load_object(Control& c, const ControlRecord& r, const BuildContext& ctx, std::vector<std::string>& media_errors) {
  ContainedObject held{.data = r.object_data};
  if (!r.object_data.empty()) {
    const auto* servers = ctx.object_servers;
    // Without a server list this is a placeholder iterator; the null test below comes first, so it
    // is never compared.
    const auto server = servers ? servers->find(r.object_class) : ObjectServers::const_iterator{};
    if (servers == nullptr || server == servers->end())
      held.error = "no server is registered for the object class " + std::string(r.object_class);
    else if (deferred_media().arrival_of(r.object_data) != Arrival::in)
      held.waiting = server->second;
    else if (auto object = server->second(r.object_data); object)
      held.object = std::move(object).value();
    else
      held.error = object.error();
    // Data still on their way are not an error yet, so only an object that has already failed is
    // listed.
    if (!held.object && !held.waiting) media_errors.push_back(std::string(c.name) + ": " + held.error);
  }
  // Stored even when there are no data, so contained_object finds a state for every container
  // built here.
  c.state = std::move(held);
}

}  // namespace

// Shows its object's presentation only when visible; ours never are.
const ControlClass object_container_class{.name = "OLE", .build = load_object};

namespace {

// One shared instance whose hooks do nothing, which lets behaviour_ be a reference that needs no
// null test.
WindowBehaviour& bare_window() {
  static WindowBehaviour none;
  return none;
}

}  // namespace

FormHost::FormHost(Platform& platform, Window& window, WindowBehaviour* behaviour)
    : platform_(platform), window_(window), behaviour_(behaviour ? *behaviour : bare_window()) {}

Status FormHost::open() { return platform_.open_window(window_style(window_), *this); }

void FormHost::paint(Canvas& canvas, Rect dirty) {
  paint_window(canvas, window_, platform_, dirty);
  behaviour_.paint_over(canvas, dirty);
}

MouseArgs FormHost::args_for(Control* target, Point p, unsigned buttons, unsigned modifiers) const {
  // With no target the origin is the scrolled content's corner: at scroll.x 30, a pointer at x 10
  // gives 10 - (-30) = 40.
  const Rect r = target ? window_.client_rect(*target) : Rect{-window_.scroll.x, -window_.scroll.y, 0, 0};
  return MouseArgs{buttons, modifiers, p.x - r.x, p.y - r.y};
}

void FormHost::dispatch(const EventHandler& handler, Control* sender, const MouseArgs& args) {
  if (ended_ || !handler) return;
  const Status s = handler(sender, args);
  if (!s.ok()) report_unhandled(s);
}

void FormHost::report_unhandled(const Status& failure) {
  // Set before the box opens, so an event delivered while it is up cannot run another handler.
  ended_ = true;
  // The program ends once the box is closed, on every backend.
  platform_.message_box(unhandled_failure_text(failure.error()), window_.title, mb_icon_error,
                        [this] { platform_.quit(1); });
}

void FormHost::finish_event() {
  behaviour_.event_done();
  publish_accessibility();
}

void FormHost::mouse_move(Point p, unsigned buttons, unsigned modifiers) {
  if (!behaviour_.take_move(p, captured())) {
    // While a button is held, a null captured_ means the press was on the bare window, so its
    // handler gets the move even over a control.
    Control* target = held_ != 0 ? captured_ : window_.control_at(p);
    const EventHandler& handler = target ? target->on_mouse_move : window_.on_mouse_move;
    dispatch(handler, target, args_for(target, p, buttons, modifiers));
  }
  finish_event();
}

void FormHost::set_focus(Control* c) {
  if (window_.focus == c) return;
  if (window_.focus != nullptr) invalidate(*window_.focus);
  window_.focus = c;
  if (c != nullptr) invalidate(*c);
}

void FormHost::press_control(Control& c) {
  // The class acts before the handler, which therefore sees the control's state as the click left
  // it.
  class_takes_click(c);
  dispatch(c.on_click, &c, MouseArgs{});
}

void FormHost::class_takes_click(Control& c) {
  if (ended_ || c.kind->click == nullptr) return;
  c.kind->click(c);
  invalidate(c);
}

bool FormHost::focused_class_takes_key(const KeyEvent& key) {
  Control* c = window_.focus;
  // A key the class declines causes no repaint and goes on to the behaviour.
  if (c == nullptr || c->kind->key == nullptr || !c->kind->key(*c, key)) return false;
  invalidate(*c);
  return true;
}

void FormHost::window_shown() {
  shown_ = true;
  publish_accessibility();
}

void FormHost::publish_accessibility() {
  // Before window_shown nothing is sent, and published_ stays as it was, so the first call after
  // showing compares against an empty tree.
  if (!shown_ || ended_) return;
  AccessibleTree tree = describe_window(window_);
  if (tree == published_) return;
  published_ = std::move(tree);
  platform_.update_accessibility(published_);
}

namespace {

// The control after (or before) `from` in `order`, round the end; the first (or last) when `from` is not in it.
Control* next_in(const std::vector<Control*>& order, const Control* from, bool backward) {
  if (order.empty()) return nullptr;
  const auto at = std::find(order.begin(), order.end(), from);
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  // No focus yet (null) lands here too: Tab starts at the first control, Shift+Tab at the last.
  if (at == order.end()) return backward ? order.back() : order.front();
  const std::ptrdiff_t i = at - order.begin();
  // Adding n - 1 steps back without going negative: with n = 3, backward from 0 gives (0 + 2) % 3
  // = 2, and forward from 2 gives 3 % 3 = 0.
  return order[static_cast<std::size_t>((i + (backward ? n - 1 : 1)) % n)];
}

}  // namespace

void FormHost::key_down(const KeyEvent& key) {
  if (ended_) return;
  // The short-circuit sets the precedence: each taker is asked only when the one before it
  // declined.
  if (!focused_class_takes_key(key) && !behaviour_.take_key(key)) bare_window_key(key);
  finish_event();
}

void FormHost::bare_window_key(const KeyEvent& key) {
  if (key.key == Key::tab && (key.modifiers & (ctrl_key | alt_key)) == 0)
    set_focus(next_in(focus_order(window_), window_.focus, (key.modifiers & shift_key) != 0));
  // Any modifier, Shift included, keeps Enter and Space from pressing.
  if ((key.key == Key::enter || key.key == Key::space) && key.modifiers == 0 && window_.focus != nullptr)
    press_control(*window_.focus);
}

void FormHost::resized(Size client) {
  window_.client = client;
  behaviour_.resized(client);
  finish_event();
}

void FormHost::accessible_focus(int node) {
  Control* c = control_of_node(window_, node);
  // A node with no control, or one that cannot take focus, leaves the focus where it is.
  if (c != nullptr && focusable(*c)) set_focus(c);
  finish_event();
}

void FormHost::accessible_press(int node) {
  Control* c = control_of_node(window_, node);
  if (c != nullptr) press_control(*c);
  finish_event();
}

bool FormHost::behaviour_takes_press(Point p, MouseButton button) {
  // A left press made while another button is held skips the behaviour and the focus change, and
  // stays with the existing capture.
  if (button != left_button || captured()) return false;
  if (behaviour_.take_press(p)) return true;
  if (!behaviour_.focuses_on_press()) return false;
  if (Control* hit = window_.control_at(p); hit != nullptr && focusable(*hit)) set_focus(hit);
  // Giving the focus does not use up the press; false sends it on to press.
  return false;
}

void FormHost::mouse_down(Point p, MouseButton button, unsigned /*modifiers*/) {
  if (!behaviour_takes_press(p, button)) press(p, button, true);
  finish_event();
}

void FormHost::mouse_double_click(Point p, MouseButton button, unsigned /*modifiers*/) {
  // A control that pushes turns a double-click back into a press; nothing else takes one.
  if (!behaviour_takes_press(p, button)) {
    const Control* hit = held_ != 0 ? captured_ : window_.control_at(p);
    // On a control that does not push, the button is still captured, but its release makes no
    // click.
    press(p, button, hit != nullptr && hit->kind->pushes);
  }
  finish_event();
}

void FormHost::press(Point p, MouseButton button, bool clicks) {
  // Only the first button down picks the target; further buttons join the same capture until held_
  // is back to 0.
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
  if (button != left_button || !behaviour_.take_release(p)) release(p, button, modifiers);
  finish_event();
}

void FormHost::release(Point p, MouseButton button, unsigned modifiers) {
  if ((held_ & button) == 0) return;  // pressed elsewhere (another window, a scroll bar)
  held_ &= ~static_cast<unsigned>(button);
  // Kept because the capture may be dropped on the next line, while the click test below still
  // needs the control.
  Control* down_on = captured_;
  if (held_ == 0) captured_ = nullptr;
  if (button != left_button) return;
  const bool clicks = click_pending_;
  click_pending_ = false;
  // The pushed look ends on every left release, whether or not a click follows.
  if (window_.pressed) {
    invalidate(*window_.pressed);
    window_.pressed = nullptr;
  }
  // Needed for bare-window presses: where no control is hit, control_at and down_on are both null
  // and would match outside the client area too.
  const bool inside = Rect{0, 0, window_.client.width, window_.client.height}.contains(p);
  // Pressing on one control and releasing on another, or on the bare window, makes no click.
  if (!clicks || !inside || window_.control_at(p) != down_on) return;
  if (down_on != nullptr) class_takes_click(*down_on);
  const EventHandler& handler = down_on ? down_on->on_click : window_.on_click;
  dispatch(handler, down_on, args_for(down_on, p, left_button, modifiers));
}

void FormHost::close_requested() {
  ended_ = true;
  platform_.quit(0);
}

Status set_label_border(FormHost& host, Control& label, BorderStyle style) {
  const Status s = set_label_border(label, style);
  if (s.ok()) host.invalidate(label);
  return s;
}

// Only the object container's build makes this state.
ContainedObject* contained_object(Control& c) { return std::any_cast<ContainedObject>(&c.state); }

const ContainedObject* contained_object(const Control& c) { return std::any_cast<ContainedObject>(&c.state); }

// Makes a late object at most once. If its server fails, the reason stays in error and the answer
// is still Arrival::in, since the data did arrive; run_default_action then reports it.
Arrival FormHost::arrival_of(Control& c) {
  ContainedObject* held = contained_object(c);
  if (held == nullptr || !held->waiting) return Arrival::in;
  const Arrival arrival = deferred_media().arrival_of(held->data);
  if (arrival != Arrival::in) return arrival;
  if (auto object = held->waiting(held->data); object)
    held->object = std::move(object).value();
  else
    held->error = object.error();
  // Cleared after success and failure alike, so later calls return at once.
  held->waiting = nullptr;
  return Arrival::in;
}

Status FormHost::when_arrived(Control& c, std::function<Status()> action) {
  if (ended_) return Status::success();
  // If anything is already queued, a new action joins the end even when its own media are in,
  // which keeps the order asked.
  if (waiting_.empty()) {
    switch (arrival_of(c)) {
      case Arrival::in:
        return action();
      case Arrival::failed:
        media_failed();
        // Success, because media_failed has already ended the program; a failure here would make
        // the caller report it a second time.
        return Status::success();
      case Arrival::pending:
        break;
    }
  }
  // The queue holds a bare pointer, so the control must stay alive until its action has run or
  // been dropped.
  waiting_.push_back({&c, std::move(action)});
  return Status::success();
}

void FormHost::media_arrived() {
  // Each object whose data are in is made now, not by the click that first
  // needs it: that click then only runs it.
  for (const std::unique_ptr<Control>& c : window_.controls) (void)arrival_of(*c);
  // Stops at the first action still pending, even if later ones are ready, and checks ended_ again
  // because an action may end the program.
  while (!waiting_.empty() && !ended_) {
    const Arrival arrival = arrival_of(*waiting_.front().control);
    if (arrival == Arrival::pending) break;
    if (arrival == Arrival::failed) {
      media_failed();
      break;
    }
    // Taken out of the queue before it runs, so an action that calls when_arrived does not find
    // itself still waiting.
    const std::function<Status()> action = std::move(waiting_.front().action);
    waiting_.pop_front();
    if (const Status s = action(); !s.ok()) report_unhandled(s);
  }
  finish_event();
}

void FormHost::media_failed() {
  ended_ = true;
  waiting_.clear();
  platform_.media_missing();
}

std::string unhandled_failure_text(std::string_view reason) {
  // The escapes are the UTF-8 bytes of the accented letters. A hex escape takes in every hex digit
  // after it, so a letter from a to f must not directly follow one.
  return "Erro em tempo de execu\xC3\xA7\xC3\xA3o:\r\r" + std::string(reason);
}

Status run_default_action(FormHost& host, Control& container) {
  const ContainedObject* held = contained_object(container);
  if (held == nullptr) return fail(std::string(container.name) + " holds no object");
  // Tested before the object, because while data are awaited there is no object and error is still
  // empty.
  if (held->waiting) return fail(std::string(container.name) + ": its data have not arrived yet");
  if (!held->object) return fail(std::string(container.name) + ": " + held->error);
  return held->object->default_action(host.platform());
}

}  // namespace forms
