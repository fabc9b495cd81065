// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Keyboard handling of a form whose focusable controls are push buttons, as a
// table of key rules: Enter and Space press the focused button (Enter the
// default button when no button has the focus), Escape the cancel button, an
// accelerator letter (with or without Alt) its button, and Tab / Shift+Tab
// and the arrow keys move the focus round the buttons in tab order.
#pragma once

#include <span>

#include "forms/platform.h"

namespace forms {

struct KeyButton {
  char accelerator = 0;  // upper case; 0: none
  bool is_default = false;
  bool is_cancel = false;
};

struct KeyOutcome {
  enum Kind { none, click, focus } kind = none;
  int button = -1;  // index into the buttons (tab order)
  bool operator==(const KeyOutcome&) const = default;
};

// What `key` does to buttons listed in tab order, `focused` being the index
// of the focused one (-1: none). Pure: the caller performs the outcome.
KeyOutcome decide_button_key(const KeyEvent& key, std::span<const KeyButton> buttons, int focused);

}  // namespace forms
