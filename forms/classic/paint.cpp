// Painting a window in the classic desktop look, control by control, each in
// its own rectangle, clipped to its container.
#include "forms/classic/paint.h"

#include "forms/classic/button_look.h"
#include "forms/classic/text_layout.h"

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

namespace {

void paint_label(Canvas& canvas, const Control& c, Rect r, TextMetrics& metrics) {
  if (c.fit_to_text) {
    canvas.draw_text(c.font, c.caption, {r.x, r.y}, c.text_color);
  } else {
    const int line_h = metrics.line_height(c.font);
    int y = r.y;
    for (std::string_view line : wrap_words(c.caption, c.bounds.width, c.font, metrics)) {
      if (y >= r.bottom()) break;  // lines below the box are cut off (clip does the partial one)
      canvas.draw_text(c.font, line, {r.x, y}, c.text_color);
      y += line_h;
    }
  }
  if (c.border == BorderStyle::fixed_single) draw_frame_line(canvas, r, colors::dark_shadow);
}

void paint_picture_box(Canvas& canvas, const Control& c, Rect r, Color background) {
  draw_sunken_border(canvas, r);
  const Rect inner = r.inset(2);
  canvas.fill(inner, background);
  if (c.picture.empty()) return;
  canvas.set_clip(inner);
  canvas.draw_image(c.picture, {inner.x, inner.y});
}

void paint_control(Canvas& canvas, const Window& w, const Control& c, Rect clip, TextMetrics& metrics) {
  const Rect r = w.client_rect(c);
  const Rect area = intersect(r, clip);
  if (c.hidden || area.empty()) return;
  canvas.set_clip(area);
  switch (c.kind) {
    case ControlKind::frame:
      canvas.fill(r, w.background);
      draw_group_box(canvas, r, c.font, c.caption, metrics, w.background);
      for (const Control* child : w.stacking_order(&c)) paint_control(canvas, w, *child, area, metrics);
      break;
    case ControlKind::picture_box:
      paint_picture_box(canvas, c, r, w.background);
      break;
    case ControlKind::label:
      paint_label(canvas, c, r, metrics);
      break;
    case ControlKind::picture:
      if (!c.picture.empty()) canvas.draw_image(c.picture, {r.x, r.y});
      break;
    case ControlKind::bitmap_button:
      paint_button(canvas, c, r, ButtonState{w.focus == &c, w.focus == &c, w.pressed == &c}, metrics);
      break;
    case ControlKind::object_container:
      break;  // shows its object's presentation only when visible; ours never are
  }
}

}  // namespace

void paint_window(Canvas& canvas, const Window& window, TextMetrics& metrics, Rect dirty) {
  canvas.set_clip(dirty);
  canvas.fill(dirty, window.background);
  for (const Control* c : window.stacking_order(nullptr)) paint_control(canvas, window, *c, dirty, metrics);
  canvas.set_clip(dirty);
}

}  // namespace forms
