// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Window and Control: a built window with its controls, as the runtime keeps
// them. build_window() walks a description in creation order; the handlers
// are attached by name afterwards (bind_by_convention / bind_from_description).
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/image.h"
#include "forms/model/description.h"
#include "forms/model/embedding.h"
#include "forms/platform.h"
#include "forms/result.h"
#include "forms/status.h"

namespace forms {

class Control;

struct MouseArgs {
  unsigned buttons = 0;
  unsigned shift = 0;
  int x = 0, y = 0;  // in the receiving control's (or window's) own pixels
};

using EventHandler = std::function<Status(Control* sender, const MouseArgs& args)>;
enum class Event { click, mouse_move };

class Control {
 public:
  std::string_view name;
  int number = 0;
  const ControlClass* kind = nullptr;  // never null in a built window
  Control* parent = nullptr;           // null: the window
  std::vector<Control*> children;
  Rect bounds;  // pixels, in the parent's coordinates
  int tab_index = -1;
  bool hidden = false;
  std::string_view caption;
  Font font;
  bool own_font = false;
  Color text_color = colors::window_text;
  Image picture;  // what a picture box or picture shows; a glyph drawn beside a caption
  std::span<const EventBinding> bindings;
  std::any state;  // what the control's class keeps of its own (its click and key hooks change it)

  EventHandler on_click;
  EventHandler on_mouse_move;

  bool windowless() const { return !kind->windowed; }
  bool is_container() const { return kind->container; }
  EventHandler* handler(Event e) { return e == Event::click ? &on_click : &on_mouse_move; }
};

class Window {
 public:
  std::string_view name;
  std::string title;
  WindowSettings settings;
  Size client;  // pixels
  Size outer;   // pixels, 0 when unknown
  Font font;
  Color background = colors::button_face;
  Icon icon;                                       // every image of the stored icon
  Point scroll;                                    // how far the contents are scrolled
  Control* focus = nullptr;                        // the control with the keyboard focus
  Control* pressed = nullptr;                      // a control held down by the left button
  std::vector<std::unique_ptr<Control>> controls;  // creation order
  // Stored media that could not be read when the window was built, each as
  // "<control>: <reason>". The control stays empty (an object container keeps
  // its reason too); the program reports them at start-up.
  std::vector<std::string> media_errors;
  EventHandler on_click;
  EventHandler on_mouse_move;

  Control* find(std::string_view name) const;
  // The control's rectangle in client pixels (after scrolling).
  Rect client_rect(const Control& c) const;
  // The topmost shown control under `p` (client pixels), or null for the window itself.
  Control* control_at(Point p) const;
  // Controls of one container (null: the window) from bottom to top.
  std::vector<Control*> stacking_order(const Control* container) const;
};

struct BuildContext {
  TextMetrics* text = nullptr;  // measures controls fitted to their text; may be null for no measuring
  // Turn a stored picture or icon into an image; absent: the slot stays empty.
  // A failure leaves the slot empty and is kept in Window::media_errors.
  std::function<Result<Image>(std::span<const std::uint8_t>)> read_picture;
  std::function<Result<Icon>(std::span<const std::uint8_t>)> read_icon;
  const ObjectServers* object_servers = nullptr;
};

// Builds the window and all its controls, not yet shown. Fails only on a
// description that breaks its own rules (unknown container, duplicate name).
Result<std::unique_ptr<Window>> build_window(const WindowDescription& description, const BuildContext& context);

// The one focus rule, for Tab, presses and assistive technology: a control
// takes the keyboard focus when it is shown (it and every container above it),
// in the tab order (a tab index), and either of a class that takes the focus
// or clickable.
bool shown(const Control& c);
bool focusable(const Control& c);
// The focusable controls by tab index, ties in creation order.
std::vector<Control*> focus_order(const Window& window);

using HandlerTable = std::map<std::string, EventHandler, std::less<>>;

// Attaches handlers named "<Control>_<Event>" ("Form" for the window), events
// "Click" and "MouseMove". Returns the names that bound.
std::vector<std::string> bind_by_convention(Window& window, const HandlerTable& handlers);

// Attaches handlers named by the controls' event bindings ("OnClick",
// "OnMouseMove"). A binding naming a missing handler is an error.
Status bind_from_description(Window& window, const HandlerTable& handlers);

}  // namespace forms
