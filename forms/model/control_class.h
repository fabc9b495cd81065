// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ControlClass: what every control of one kind does, said once, in one record
// owned by the library that owns the kind (the classic look's labels, frames
// and pictures; the host's object containers; the application's controls).
// A description names each control's class; the model, the host and the
// forms ask the class, never the kind by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/accessibility.h"
#include "forms/geometry.h"
#include "forms/platform.h"

namespace forms {

class Control;
class Window;
struct ControlRecord;
struct BuildContext;

// The plain state a control is painted from.
struct ControlPaint {
  Rect rect;                               // client pixels
  Color background = colors::button_face;  // the surface it stands on
  bool pressed = false;                    // held down by the left button
  bool focused = false;                    // has the keyboard focus
};

struct ControlClass {
  std::string_view name;
  bool windowed = true;      // has a window of its own: lies above its container's window-less controls
  bool container = false;    // holds controls, painted and hit inside it
  bool takes_focus = false;  // joins the tab order when it has a tab index
  bool pushes = false;       // a left press holds it down until release; a double-click presses it again
  // Makes what the class keeps of its record once the control is built (a
  // label fitted to its text, an object container's object); what it cannot
  // read adds "<control>: <reason>" to `media_errors`. Null: nothing more.
  void (*build)(Control& control, const ControlRecord& record, const BuildContext& context,
                std::vector<std::string>& media_errors) = nullptr;
  // Measures the control again after its font changed (a label fitted to its
  // text). Null: its size does not follow its font.
  void (*refit)(Control& control, TextMetrics& text) = nullptr;
  // How a click on the control (a release on it, Enter or Space, a press by
  // assistive technology) changes what the class keeps in `Control::state`,
  // before the bound handler runs; the control is repainted. Null: a click
  // changes nothing of its own.
  void (*click)(Control& control) = nullptr;
  // A key while the control has the focus; true: taken, and the control is
  // repainted. Null, or false: the window's keys have it.
  bool (*key)(Control& control, const KeyEvent& key) = nullptr;
  // Paints the control inside `state.rect` (clipped to what is dirty); null: nothing to see.
  void (*paint)(Canvas& canvas, TextMetrics& metrics, const Control& control, const ControlPaint& state) = nullptr;
  // Gives the control's node its role, name, description and shortcut (the
  // rest is filled in already); null: assistive technology never sees it.
  void (*describe)(const Window& window, const Control& control, AccessibleNode& node) = nullptr;
};

}  // namespace forms
