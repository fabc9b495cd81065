// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A form's stored description: its window, and what a form adds to it, the
// automatic scroll bars and the density the window was laid out at.
#pragma once

#include "forms/model/description.h"

namespace forms {

struct FormSettings {
  bool auto_scroll = false;     // scroll bars appear when controls lie beyond the client area
  bool density_scaled = false;  // adapted once to the screen's density when opened
  int design_dpi = 96;
  int design_text_height = 0;  // line height of "0" in the window font at design time
};

struct FormDescription {
  WindowDescription window;
  FormSettings form;
};

}  // namespace forms
