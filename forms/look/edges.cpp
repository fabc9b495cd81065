// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Drawing the classic edges.
#include "forms/look/edges.h"

namespace forms {

void draw_frame_line(Canvas& canvas, Rect r, Color color) {
  canvas.fill({r.x, r.y, r.width, 1}, color);
  canvas.fill({r.x, r.bottom() - 1, r.width, 1}, color);
  canvas.fill({r.x, r.y, 1, r.height}, color);
  canvas.fill({r.right() - 1, r.y, 1, r.height}, color);
}

namespace {

// Top-left edges in `tl`, bottom-right edges in `br`, one pixel wide.
void draw_edge(Canvas& canvas, Rect r, Color tl, Color br) {
  canvas.fill({r.x, r.y, r.width - 1, 1}, tl);
  canvas.fill({r.x, r.y, 1, r.height - 1}, tl);
  canvas.fill({r.x, r.bottom() - 1, r.width, 1}, br);
  canvas.fill({r.right() - 1, r.y, 1, r.height}, br);
}

}  // namespace

void draw_sunken_border(Canvas& canvas, Rect r) {
  draw_edge(canvas, r, colors::button_shadow, colors::button_highlight);
  draw_edge(canvas, r.inset(1), colors::dark_shadow, colors::button_face);
}

void draw_raised_border(Canvas& canvas, Rect r) {
  draw_edge(canvas, r, colors::button_highlight, colors::dark_shadow);
  draw_edge(canvas, r.inset(1), colors::button_face, colors::button_shadow);
}

void draw_group_box(Canvas& canvas, Rect r, const Font& font, std::string_view title, TextMetrics& metrics,
                    Color background) {
  const int text_h = metrics.line_height(font);
  const Rect line{r.x, r.y + text_h / 2, r.width, r.height - text_h / 2};
  // Etched line: a shadow line with a highlight line just inside and below it.
  draw_frame_line(canvas, {line.x + 1, line.y + 1, line.width - 1, line.height - 1}, colors::button_highlight);
  draw_frame_line(canvas, {line.x, line.y, line.width - 1, line.height - 1}, colors::button_shadow);
  if (title.empty()) return;
  const Size t = metrics.text_size(font, title);
  const Rect title_box{r.x + 6, r.y, t.width + 4, text_h};
  canvas.fill(title_box, background);
  canvas.draw_text(font, title, {title_box.x + 2, r.y}, colors::window_text);
}

}  // namespace forms
