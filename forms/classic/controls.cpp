// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// How the classic controls paint.
#include "forms/classic/controls.h"

#include "forms/look/button_look.h"
#include "forms/look/edges.h"
#include "forms/look/text_layout.h"
#include "forms/model/window.h"

namespace forms {

namespace {

// A control made by hand without being built has no state yet: a plain label.
LabelState label_of(const Control& c) {
  const LabelState* s = label_state(c);
  return s != nullptr ? *s : LabelState{};
}

void fit_to_caption(Control& label, TextMetrics& text) {
  const Size s = text.text_size(label.font, label.caption);
  label.bounds.width = s.width;
  label.bounds.height = s.height;
}

void paint_frame(Canvas& canvas, TextMetrics& metrics, const Control& c, const ControlPaint& s) {
  canvas.fill(s.rect, s.background);
  draw_group_box(canvas, s.rect, c.font, c.caption, metrics, s.background);
}

void paint_label(Canvas& canvas, TextMetrics& metrics, const Control& c, const ControlPaint& s) {
  const Rect r = s.rect;
  const LabelState label = label_of(c);
  if (label.fit_to_text) {
    canvas.draw_text(c.font, c.caption, {r.x, r.y}, c.text_color);
  } else {
    const int line_h = metrics.line_height(c.font);
    int y = r.y;
    for (std::string_view line : wrap_words(c.caption, r.width, c.font, metrics)) {
      if (y >= r.bottom()) break;  // lines below the box are cut off (clip does the partial one)
      canvas.draw_text(c.font, line, {r.x, y}, c.text_color);
      y += line_h;
    }
  }
  if (label.border == BorderStyle::fixed_single) draw_frame_line(canvas, r, colors::dark_shadow);
  if (s.focused) draw_focus_rect(canvas, r);
}

void paint_picture_box(Canvas& canvas, TextMetrics&, const Control& c, const ControlPaint& s) {
  draw_sunken_border(canvas, s.rect);
  const Rect inner = s.rect.inset(2);
  canvas.fill(inner, s.background);
  canvas.set_clip(inner);
  if (!c.picture.empty()) canvas.draw_image(c.picture, {inner.x, inner.y});
  if (s.focused) draw_focus_rect(canvas, inner);
}

void paint_picture(Canvas& canvas, TextMetrics&, const Control& c, const ControlPaint& s) {
  if (!c.picture.empty()) canvas.draw_image(c.picture, {s.rect.x, s.rect.y});
}

void build_label(Control& c, const ControlRecord& r, const BuildContext& ctx, std::vector<std::string>&) {
  c.state = LabelState{.fit_to_text = r.fit_to_text, .border = r.border};
  if (r.fit_to_text && ctx.text != nullptr) fit_to_caption(c, *ctx.text);
}

void refit_label(Control& c, TextMetrics& text) {
  if (label_of(c).fit_to_text) fit_to_caption(c, text);
}

void describe_frame(const Window&, const Control& c, AccessibleNode& node) {
  node.role = AccessibleRole::grouping;
  node.name = c.caption;
}

// A label that is clicked is a link.
void describe_label(const Window&, const Control& c, AccessibleNode& node) {
  node.role = c.on_click ? AccessibleRole::link : AccessibleRole::text;
  node.name = c.caption;
}

// The texts of the shown labels beside `c` in its container, joined by spaces.
std::string labels_beside(const Window& w, const Control& c) {
  std::string text;
  for (const auto& other : w.controls) {
    if (other.get() == &c || other->parent != c.parent || other->hidden || other->kind != &label_class) continue;
    if (!text.empty()) text += ' ';
    text += other->caption;
  }
  return text;
}

// A picture box that is clicked is a button named by the frame that holds it
// and described by the labels beside it; otherwise it is only a picture.
void describe_picture_box(const Window& w, const Control& c, AccessibleNode& node) {
  node.role = c.on_click ? AccessibleRole::button : AccessibleRole::graphic;
  if (c.parent != nullptr && c.parent->kind == &frame_class) node.name = c.parent->caption;
  node.description = labels_beside(w, c);
}

void describe_picture(const Window&, const Control& c, AccessibleNode& node) {
  node.role = c.on_click ? AccessibleRole::button : AccessibleRole::graphic;
}

}  // namespace

// clang-format off
const ControlClass frame_class{.name = "Frame", .container = true, .paint = paint_frame, .describe = describe_frame};
const ControlClass picture_box_class{.name = "PictureBox", .paint = paint_picture_box,
                                     .describe = describe_picture_box};
const ControlClass label_class{.name = "Label", .windowed = false, .build = build_label, .refit = refit_label,
                               .paint = paint_label, .describe = describe_label};
const ControlClass picture_class{.name = "Image", .windowed = false, .paint = paint_picture,
                                 .describe = describe_picture};
// clang-format on

LabelState* label_state(Control& c) { return std::any_cast<LabelState>(&c.state); }

const LabelState* label_state(const Control& c) { return std::any_cast<LabelState>(&c.state); }

Status set_label_border(Control& label, BorderStyle style) {
  LabelState* s = label_state(label);
  if (s == nullptr) return fail(std::string(label.name) + " is not a label");
  s->border = style;
  return Status::success();
}

}  // namespace forms
