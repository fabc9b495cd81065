// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The bitmap button: a push button with a glyph left of its caption. Its kind
// gives it the glyph, the default role (Enter), the cancel role (Escape) and
// the result recorded when it is clicked. It takes the focus and pushes.
#pragma once

#include "forms/model/control_class.h"
#include "forms/model/window.h"

namespace forms {

enum class ButtonKind { custom, yes, no };

// Dialog results, the desktop's numbers.
enum ModalResult : int { mr_none = 0, mr_ok = 1, mr_cancel = 2, mr_yes = 6, mr_no = 7 };

struct ButtonRoles {
  bool is_default = false;
  bool is_cancel = false;
  int modal_result = mr_none;
};

struct ButtonClass : ControlClass {
  ButtonKind button_kind = ButtonKind::custom;
  ButtonRoles roles;
};

extern const ButtonClass bitmap_button_class;  // custom: no role, no result
extern const ButtonClass yes_button_class;     // default, "yes"
extern const ButtonClass no_button_class;      // cancel, "no"

// The button class of a control, or null when it is no bitmap button.
const ButtonClass* button_class_of(const Control& c);

}  // namespace forms
