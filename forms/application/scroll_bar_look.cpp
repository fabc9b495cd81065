// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Classic scroll bars: arrow buttons, dithered track, thumb.
#include "forms/application/scroll_bar_look.h"

#include "forms/look/edges.h"

namespace forms {

namespace {

enum class Arrow { left, right, up, down };

// A 7 x 4 solid triangle pointing `dir`, centred in `box`: rows (or columns)
// widen by one pixel each side from the tip.
void draw_arrow(Canvas& canvas, Rect box, Arrow dir) {
  const int cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  for (int i = 0; i < 4; ++i) {
    switch (dir) {
      case Arrow::up:
        canvas.fill({cx - i, cy - 2 + i, 2 * i + 1, 1}, colors::dark_shadow);
        break;
      case Arrow::down:
        canvas.fill({cx - i, cy + 1 - i, 2 * i + 1, 1}, colors::dark_shadow);
        break;
      case Arrow::left:
        canvas.fill({cx - 2 + i, cy - i, 1, 2 * i + 1}, colors::dark_shadow);
        break;
      case Arrow::right:
        canvas.fill({cx + 1 - i, cy - i, 1, 2 * i + 1}, colors::dark_shadow);
        break;
    }
  }
}

void draw_button_box(Canvas& canvas, Rect r) {
  canvas.fill(r, colors::button_face);
  draw_raised_border(canvas, r);
}

// The track's 50% dither of highlight over button face, drawn row by row.
void draw_track(Canvas& canvas, Rect r) {
  canvas.fill(r, colors::button_face);
  for (int y = r.y; y < r.bottom(); ++y)
    for (int x = r.x + (y & 1); x < r.right(); x += 2) canvas.fill({x, y, 1, 1}, colors::button_highlight);
}

void paint_bar(Canvas& canvas, const ScrollBar& b) {
  if (!b.shown) return;
  const int n = kScrollBarSize;
  const Rect back = b.vertical ? Rect{b.bar.x, b.bar.y, n, n} : Rect{b.bar.x, b.bar.y, n, n};
  const Rect fwd = b.vertical ? Rect{b.bar.x, b.bar.bottom() - n, n, n} : Rect{b.bar.right() - n, b.bar.y, n, n};
  const Rect track = b.vertical ? Rect{b.bar.x, b.bar.y + n, n, b.bar.height - 2 * n}
                                : Rect{b.bar.x + n, b.bar.y, b.bar.width - 2 * n, n};
  draw_track(canvas, track);
  draw_button_box(canvas, back);
  draw_button_box(canvas, fwd);
  draw_arrow(canvas, back, b.vertical ? Arrow::up : Arrow::left);
  draw_arrow(canvas, fwd, b.vertical ? Arrow::down : Arrow::right);
  if (const Rect thumb = thumb_rect(b); !thumb.empty()) draw_button_box(canvas, thumb);
}

}  // namespace

void paint_scroll_bars(Canvas& canvas, const ScrollLayout& layout, Rect dirty) {
  for (const ScrollBar* b : {&layout.horizontal, &layout.vertical}) {
    if (!b->shown || intersect(b->bar, dirty).empty()) continue;
    canvas.set_clip(intersect(b->bar, dirty));
    paint_bar(canvas, *b);
  }
  if (!layout.corner.empty() && !intersect(layout.corner, dirty).empty()) {
    canvas.set_clip(intersect(layout.corner, dirty));
    canvas.fill(layout.corner, colors::button_face);
  }
  canvas.set_clip(dirty);
}

}  // namespace forms
