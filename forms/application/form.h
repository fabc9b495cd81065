// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Form: a top-level window made from a stored window description, the base of
// a program's window class. The class declares Control* members and handler
// methods and lists both by name; reading the description fills the members
// and binds the handlers the description names. A form's events take its
// FormHost's one path; a form plugs into it as the window's behaviour: a press
// gives the focus, the button keys, automatic scroll bars, and a moved
// control's old and new rectangles repainted when the event is done. It also
// records button results, scales for density and centres itself on first show.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "forms/application/form_description.h"
#include "forms/application/glyph.h"
#include "forms/application/scroll_bars.h"
#include "forms/host/form_host.h"
#include "forms/host/program.h"
#include "forms/model/window.h"
#include "forms/platform.h"

namespace forms {

class Application;

using FormMember = ControlSlot;
using FormMembers = ControlSlots;

class Form : private WindowBehaviour {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  ~Form() override;

  // Builds the window with its media read by `readers`, fills the members,
  // binds the handlers, gives buttons their glyphs and roles. Fails on a
  // member or handler the description lacks.
  Status read_description(const FormDescription& description, Platform& platform, const MediaReaders& readers,
                          const ButtonGlyphs& glyphs);
  // Creates the native window, hidden, and scales for the screen's density.
  Status open(std::string_view application_title, const Icon* application_icon);
  // Centres the window on its first showing, gives the focus to the first
  // control in tab order if none has it, and shows the window.
  void show();

  bool built() const { return window_ != nullptr; }
  // Stored media of the window that could not be read.
  const std::vector<std::string>& media_errors() const { return window_->media_errors; }
  Window& window() { return *window_; }
  FormHost& host() { return *host_; }
  Platform& platform() { return *platform_; }
  // The application that made the form (what ends the program); set before
  // the form reads its description.
  Application& application() const { return *application_; }
  const ScrollLayout& scroll_layout() const { return scroll_; }

  // Move a control at once. A control on the window counts from the top-left
  // of the visible client area, however far the contents are scrolled; one in
  // a container from the container's. The rectangle it left and the one it
  // took are repainted when the event being handled is done.
  void set_left(Control& c, int left);
  void set_top(Control& c, int top);
  void set_focus(Control* c);
  // Records the button's result, then runs its click handler.
  void click_button(Control& button);

  int modal_result = 0;  // the result of the last button clicked
  // Told of every move, with the rectangles before and after (client pixels).
  std::function<void(const Control&, Rect before, Rect after)> on_control_moved;

 protected:
  virtual FormMembers members() = 0;
  virtual HandlerTable methods() = 0;

 private:
  // The form's part of each event (WindowBehaviour).
  bool take_press(Point p) override;  // a press on a scroll bar
  bool take_move(Point p, bool captured) override;
  bool take_release(Point p) override;  // ends a thumb's drag
  // The button keys (Tab, arrows, Enter, Escape, Alt+letter); a form takes no other key.
  bool take_key(const KeyEvent& key) override;
  bool focuses_on_press() const override { return true; }
  void paint_over(Canvas& canvas, Rect dirty) override;  // the scroll bars
  void resized(Size client) override;
  void event_done() override;  // repaints what moved, updates the scroll bars

  void attach_buttons(const ButtonGlyphs& glyphs);
  void move_to(Control& c, Point to);
  void update_scroll_bars();
  void update_scroll_bars(Point wanted);  // scrolls toward `wanted` as far as the bars allow
  void scroll_to(Point position);

  friend class Application;  // sets application_ when it adopts the form

  Application* application_ = nullptr;
  Platform* platform_ = nullptr;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FormHost> host_;
  FormSettings settings_;
  ScrollLayout scroll_;
  std::vector<std::pair<Control*, Rect>> moved_;  // control, rectangle before this event
  bool centre_on_show_ = false;
  const ScrollBar* dragged_bar() const;
  enum class Drag { none, horizontal, vertical } drag_ = Drag::none;  // thumb being dragged
  int drag_offset_ = 0;                                               // pointer offset into the thumb
};

}  // namespace forms
