// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The check box's class: its state, click, key, painting and description.
#include "tests/support/check_box.h"

namespace testing_support {

namespace {

constexpr int kBox = 13;  // the box's side, pixels

// The state holds a bool from the first toggle on; before that checked() reads it as false, so the
// first toggle stores true.
void toggle(forms::Control& c) { c.state = !checked(c); }

bool take_key(forms::Control& c, const forms::KeyEvent& key) {
  // Space with any modifier held is refused too, and the state stays as it was.
  if (key.key != forms::Key::space || key.modifiers != 0) return false;
  toggle(c);
  return true;
}

void outline(forms::Canvas& canvas, forms::Rect r, forms::Color color) {
  // right() and bottom() lie one past the last pixel, hence the - 1 that keeps all four strips
  // inside r.
  canvas.fill({r.x, r.y, r.width, 1}, color);
  canvas.fill({r.x, r.bottom() - 1, r.width, 1}, color);
  canvas.fill({r.x, r.y, 1, r.height}, color);
  canvas.fill({r.right() - 1, r.y, 1, r.height}, color);
}

void paint(forms::Canvas& canvas, forms::TextMetrics&, const forms::Control& c, const forms::ControlPaint& s) {
  canvas.fill(s.rect, s.background);
  // Centred vertically, rounding down: in a height of 18, (18 - 13) / 2 puts 2 rows above the box
  // and 3 below.
  const forms::Rect box{s.rect.x, s.rect.y + (s.rect.height - kBox) / 2, kBox, kBox};
  canvas.fill(box, forms::rgb(255, 255, 255));
  outline(canvas, box, forms::colors::dark_shadow);
  if (checked(c)) canvas.fill(box.inset(3), forms::colors::window_text);
  canvas.draw_text(c.font, c.caption, {box.right() + 4, s.rect.y}, c.text_color);
  // The frame starts 2 pixels past the box and the caption 4, leaving one clear column between
  // them.
  if (s.focused)
    outline(canvas, {box.right() + 2, s.rect.y, s.rect.right() - box.right() - 2, s.rect.height},
            forms::colors::window_text);
}

void describe(const forms::Window&, const forms::Control& c, forms::AccessibleNode& node) {
  node.role = forms::AccessibleRole::button;
  node.name = c.caption;
  node.description = checked(c) ? kChecked : kUnchecked;
}

}  // namespace

bool checked(const forms::Control& c) {
  // The pointer form of any_cast gives null instead of throwing when the state is empty or not
  // exactly a bool.
  const bool* on = std::any_cast<bool>(&c.state);
  return on != nullptr && *on;
}

const forms::ControlClass check_box_class{
    .name = "CheckBox", .takes_focus = true, .click = toggle, .key = take_key, .paint = paint, .describe = describe};

}  // namespace testing_support
