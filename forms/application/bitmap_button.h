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

// How every bitmap button paints and is described: the classic push button
// face with its picture as the glyph (focused, it is also the default
// button); a button named by its caption, its accelerator the shortcut.
void paint_bitmap_button(Canvas& canvas, TextMetrics& metrics, const Control& c, const ControlPaint& s);
void describe_bitmap_button(const Window& window, const Control& c, AccessibleNode& node);

// A bitmap button's class of the given kind and roles.
constexpr ButtonClass make_button_class(ButtonKind kind, ButtonRoles roles) {
  ButtonClass b;
  b.name = "BitBtn";
  b.takes_focus = true;
  b.pushes = true;
  b.paint = paint_bitmap_button;
  b.describe = describe_bitmap_button;
  b.button_kind = kind;
  b.roles = roles;
  return b;
}

extern const ButtonClass bitmap_button_class;  // custom: no role, no result
extern const ButtonClass yes_button_class;     // default, "yes"
extern const ButtonClass no_button_class;      // cancel, "no"

// The button class of a control, or null when it is no bitmap button: every
// class made by make_button_class is one, wherever it is defined.
const ButtonClass* button_class_of(const Control& c);

}  // namespace forms
