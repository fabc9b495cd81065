// The classic desktop look: 3-D edges, group boxes, sunken borders and the
// drawing of each kind of control.
#pragma once

#include "forms/model/window.h"
#include "forms/platform.h"

namespace forms {

// Edges drawn inside `r`.
void draw_sunken_border(Canvas& canvas, Rect r);            // 2 px: picture box / client edge
void draw_raised_border(Canvas& canvas, Rect r);            // 2 px: push button
void draw_frame_line(Canvas& canvas, Rect r, Color color);  // 1 px rectangle outline
void draw_group_box(Canvas& canvas, Rect r, const Font& font, std::string_view title, TextMetrics& metrics,
                    Color background);

// Paints the part of the window inside `dirty`.
void paint_window(Canvas& canvas, const Window& window, TextMetrics& metrics, Rect dirty);

}  // namespace forms
