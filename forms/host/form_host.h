// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// FormHost: connects a built Window to the platform. It paints the window,
// routes mouse input to the topmost shown control's handlers, turns down+up
// on one control into a click, and ends the program on an unhandled failure.
//
// The classic mouse rules: a press captures the mouse to the control under it
// (or the bare window) until the last button is released, so every move in
// between, also outside the window, goes to that control; the second press of
// a double-click is a double-click, which no handler takes, so it makes no
// click (a control whose class pushes takes it as a press). A control that
// pushes is held down, and painted so, while the left button is down on it.
//
// The host is the one path every event of its window takes, in one order:
// what the window's behaviour takes first (a form's scroll bars), the
// hit-test and the capture, the control's class and the bound handler, the
// behaviour's repaint of what changed, and last the accessible description,
// sent once when it changed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "forms/deferred_media.h"
#include "forms/model/embedding.h"
#include "forms/model/window.h"
#include "forms/platform.h"

namespace forms {

// What a kind of window adds to its host's event path: small hooks the host
// calls at their place in each event. A bare window has none of them.
class WindowBehaviour {
 public:
  virtual ~WindowBehaviour() = default;
  // A left press or double-click with nothing captured, before the controls; true: taken.
  virtual bool take_press(Point) { return false; }
  // A move before the controls (`captured`: a button is held since a press on a control); true: taken.
  virtual bool take_move(Point, bool /*captured*/) { return false; }
  // A left release before the controls; true: taken.
  virtual bool take_release(Point) { return false; }
  // A key; true: taken, and the bare window's keys do not run.
  virtual bool take_key(const KeyEvent&) { return false; }
  // A press that reaches the controls gives the focus to a focusable control it hits.
  virtual bool focuses_on_press() const { return false; }
  // Paints over the controls, inside `dirty`.
  virtual void paint_over(Canvas&, Rect /*dirty*/) {}
  // The client area has its new size (already in the window).
  virtual void resized(Size) {}
  // The event's handlers have run: repaint what they changed.
  virtual void event_done() {}
};

class FormHost : public WindowEvents {
 public:
  // `behaviour` (null: a bare window's) outlives the host.
  FormHost(Platform& platform, Window& window, WindowBehaviour* behaviour = nullptr);

  Platform& platform() { return platform_; }
  Window& window() { return window_; }

  // Opens the platform window for the built Window, still hidden.
  Status open();

  // Runs a handler; a failure it returns is shown in an error box and ends
  // the program with exit status 1.
  void dispatch(const EventHandler& handler, Control* sender, const MouseArgs& args);
  void report_unhandled(const Status& failure);
  bool ended() const { return ended_; }
  // A button is held since a press on the window: moves go to where it went down.
  bool captured() const { return held_ != 0; }

  // Repaints a control's rectangle (client pixels).
  void invalidate(const Control& c) { platform_.invalidate(window_.client_rect(c)); }

  void paint(Canvas& canvas, Rect dirty) override;
  void mouse_move(Point p, unsigned buttons, unsigned modifiers) override;
  void mouse_down(Point p, MouseButton button, unsigned modifiers) override;
  void mouse_up(Point p, MouseButton button, unsigned modifiers) override;
  void mouse_double_click(Point p, MouseButton button, unsigned modifiers) override;
  // Gives `c` (null: none) the keyboard focus and repaints both controls.
  void set_focus(Control* c);
  // Runs a control's click handler, as a click on it would, without a pointer.
  void press_control(Control& c);

  // The window was shown: from now on assistive technology is told of it.
  void window_shown();
  // Sends the window's accessible description when it changed since it was last sent.
  void publish_accessibility();

  // A key goes to the focused control's class, then the behaviour; a bare
  // window's keys, unless either took it: Tab and Shift+Tab
  // move the focus through the focusable controls, in focus order; Enter and
  // Space press the focused one.
  void key_down(const KeyEvent& key) override;
  void key_up(const KeyEvent&) override {}
  void resized(Size client) override;
  void close_requested() override;  // ends the program with exit code 0
  void accessible_focus(int node) override;
  void accessible_press(int node) override;

  // Runs `action` once the stored media `c` holds are in: at once where they
  // are (every medium a desktop build embeds), else once they arrive, after
  // every action asked for before it, one run each, in order; what it returns
  // then is handled as a handler's failure. Where they cannot arrive, the
  // platform says so (media_missing) and the program ends.
  Status when_arrived(Control& c, std::function<Status()> action);
  // Deferred media arrived or failed: each object whose data are in is made,
  // then the waiting actions whose media are in run.
  void media_arrived() override;

 private:
  MouseArgs args_for(Control* target, Point p, unsigned buttons, unsigned modifiers) const;
  // A left press the behaviour takes (true), or one that may give the focus first.
  bool behaviour_takes_press(Point p, MouseButton button);
  void press(Point p, MouseButton button, bool clicks);
  void release(Point p, MouseButton button, unsigned modifiers);
  void bare_window_key(const KeyEvent& key);
  void class_takes_click(Control& c);                 // the class's own part of a click
  bool focused_class_takes_key(const KeyEvent& key);  // the focused control's class first
  void finish_event();                                // the behaviour repaints, then assistive technology is told
  Arrival arrival_of(Control& c);                     // makes a waiting object whose data are in
  void media_failed();

  struct Waiting {
    Control* control;
    std::function<Status()> action;
  };

  Platform& platform_;
  Window& window_;
  WindowBehaviour& behaviour_;

  Control* captured_ = nullptr;  // the control the mouse is captured to (null: the window)
  unsigned held_ = 0;            // buttons down since the capture began; none: no capture
  bool click_pending_ = false;   // the left button went down as a click, not a double-click
  bool ended_ = false;
  bool shown_ = false;
  AccessibleTree published_;     // the description assistive technology has
  std::deque<Waiting> waiting_;  // actions waiting for their media, in the order asked
};

// An object container: holds an embedded object whose default action runs on
// request; shows nothing.
extern const ControlClass object_container_class;

// What an object container keeps: the stored data of its object, the object
// made from it, or why it could not be made; data that come after the window
// is built (deferred_media.h) keep the server that makes the object once they
// are in.
struct ContainedObject {
  std::span<const std::uint8_t> data;
  std::shared_ptr<EmbeddedObject> object;  // shared: a control's state is copyable
  std::string error;
  ObjectServer waiting;  // set while its data have not arrived
};

// An object container's own state; null for a control of another class.
ContainedObject* contained_object(Control& c);
const ContainedObject* contained_object(const Control& c);

// The platform window a built Window asks for (no application title or icon).
WindowStyle window_style(const Window& window);

// Sets a label's border style and redraws it at once.
Status set_label_border(FormHost& host, Control& label, BorderStyle style);

// Runs an object container's default action (no verb named).
Status run_default_action(FormHost& host, Control& container);

// The text of the box that reports a handler's failure (titled with the
// window's title), which ends the program once closed.
std::string unhandled_failure_text(std::string_view reason);

}  // namespace forms
