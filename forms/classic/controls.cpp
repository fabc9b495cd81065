// How the classic controls paint.
#include "forms/classic/controls.h"

#include "forms/look/edges.h"
#include "forms/look/text_layout.h"
#include "forms/model/window.h"

namespace forms {

namespace {

void paint_frame(Canvas& canvas, TextMetrics& metrics, const Control& c, const ControlPaint& s) {
  canvas.fill(s.rect, s.background);
  draw_group_box(canvas, s.rect, c.font, c.caption, metrics, s.background);
}

void paint_label(Canvas& canvas, TextMetrics& metrics, const Control& c, const ControlPaint& s) {
  const Rect r = s.rect;
  if (c.fit_to_text) {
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
  if (c.border == BorderStyle::fixed_single) draw_frame_line(canvas, r, colors::dark_shadow);
}

void paint_picture_box(Canvas& canvas, TextMetrics&, const Control& c, const ControlPaint& s) {
  draw_sunken_border(canvas, s.rect);
  const Rect inner = s.rect.inset(2);
  canvas.fill(inner, s.background);
  if (c.picture.empty()) return;
  canvas.set_clip(inner);
  canvas.draw_image(c.picture, {inner.x, inner.y});
}

void paint_picture(Canvas& canvas, TextMetrics&, const Control& c, const ControlPaint& s) {
  if (!c.picture.empty()) canvas.draw_image(c.picture, {s.rect.x, s.rect.y});
}

}  // namespace

const ControlClass frame_class{.name = "Frame", .container = true, .paint = paint_frame};
const ControlClass picture_box_class{.name = "PictureBox", .paint = paint_picture_box};
const ControlClass label_class{.name = "Label", .windowed = false, .paint = paint_label};
const ControlClass picture_class{.name = "Image", .windowed = false, .paint = paint_picture};

}  // namespace forms
