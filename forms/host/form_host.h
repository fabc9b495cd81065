// FormHost: connects a built Window to the platform. It paints the window,
// routes mouse input to the topmost shown control's handlers, turns down+up
// on one control into a click, and ends the program on an unhandled failure.
#pragma once

#include "forms/model/window.h"
#include "forms/platform.h"

namespace forms {

class FormHost : public WindowEvents {
 public:
  FormHost(Platform& platform, Window& window) : platform_(platform), window_(window) {}

  Platform& platform() { return platform_; }
  Window& window() { return window_; }

  // Opens the platform window for the built Window, still hidden.
  Status open();

  // Runs a handler; a failure it returns is shown in an error box and ends
  // the program with exit status 1.
  void dispatch(const EventHandler& handler, Control* sender, const MouseArgs& args);
  void report_unhandled(const Status& failure);
  bool ended() const { return ended_; }

  // Repaints a control's rectangle (client pixels).
  void invalidate(const Control& c) { platform_.invalidate(window_.client_rect(c)); }

  void paint(Canvas& canvas, Rect dirty) override;
  void mouse_move(Point p, unsigned buttons, unsigned modifiers) override;
  void mouse_down(Point p, MouseButton button, unsigned modifiers) override;
  void mouse_up(Point p, MouseButton button, unsigned modifiers) override;
  // Keys are a form's business (Form); a bare window takes none.
  void key_down(const KeyEvent&) override {}
  void key_up(const KeyEvent&) override {}
  void resized(Size client) override { window_.client = client; }
  void close_requested() override;  // ends the program with exit code 0

 private:
  MouseArgs args_for(Control* target, Point p, unsigned buttons, unsigned modifiers) const;

  Platform& platform_;
  Window& window_;
  Control* captured_ = nullptr;  // where the left button went down
  bool captured_window_ = false;
  bool ended_ = false;
};

// The platform window a built Window asks for (no application title or icon).
WindowStyle window_style(const Window& window);

// Sets a label's border style and redraws it at once.
Status set_label_border(FormHost& host, Control& label, BorderStyle style);

// Runs an object container's default action (no verb named).
Status run_default_action(FormHost& host, Control& container);

}  // namespace forms
