// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Painting a window control by control, each in its own rectangle, clipped to
// its container.
#include "forms/classic/paint.h"

namespace forms {

namespace {

void paint_control(Canvas& canvas, const Window& w, const Control& c, Rect clip, TextMetrics& metrics) {
  const Rect r = w.client_rect(c);
  const Rect area = intersect(r, clip);
  if (c.hidden || area.empty()) return;
  canvas.set_clip(area);
  if (c.kind->paint != nullptr) c.kind->paint(canvas, metrics, c, {r, w.background, w.pressed == &c, w.focus == &c});
  if (c.is_container())
    for (const Control* child : w.stacking_order(&c)) paint_control(canvas, w, *child, area, metrics);
}

}  // namespace

void paint_window(Canvas& canvas, const Window& window, TextMetrics& metrics, Rect dirty) {
  canvas.set_clip(dirty);
  canvas.fill(dirty, window.background);
  for (const Control* c : window.stacking_order(nullptr)) paint_control(canvas, window, *c, dirty, metrics);
  canvas.set_clip(dirty);
}

}  // namespace forms
