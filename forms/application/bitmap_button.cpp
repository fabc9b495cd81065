// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The bitmap button's classes, how it paints and how it is described.
#include "forms/application/bitmap_button.h"

#include "forms/look/button_look.h"

namespace forms {

// Gives push buttons their look, their accessible description and the class records that a
// control's kind points at. The three constants share one paint and one describe function and
// differ in button kind and roles. That shared paint pointer doubles as the mark by which
// button_class_of recognises a bitmap button.
void paint_bitmap_button(Canvas& canvas, TextMetrics& metrics, const Control& c, const ControlPaint& s) {
  const ButtonFace face{c.caption, c.font, c.text_color, &c.picture};
  paint_button(canvas, s.rect, face, ButtonState{s.focused, s.focused, s.pressed}, metrics);
}

void describe_bitmap_button(const Window&, const Control& c, AccessibleNode& node) {
  node.role = AccessibleRole::button;
  node.name = parse_mnemonic(c.caption).text;
  if (const char letter = accelerator_of(c.caption); letter != 0) node.shortcut = std::string("Alt+") + letter;
}

const ButtonClass bitmap_button_class = make_button_class(ButtonKind::custom, {});
const ButtonClass yes_button_class = make_button_class(ButtonKind::yes, {true, false, mr_yes});
const ButtonClass no_button_class = make_button_class(ButtonKind::no, {false, true, mr_no});

// The downcast holds only while paint_bitmap_button is used by ButtonClass objects alone; a plain
// ControlClass borrowing it would be read past its end.
const ButtonClass* button_class_of(const Control& c) {
  return c.kind->paint == paint_bitmap_button ? static_cast<const ButtonClass*>(c.kind) : nullptr;
}

}  // namespace forms
