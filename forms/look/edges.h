// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The classic desktop's edges: 3-D borders, outlines and group boxes, drawn
// from a rectangle and colours alone.
#pragma once

#include <string_view>

#include "forms/font.h"
#include "forms/platform.h"

namespace forms {

// Edges drawn inside `r`.
void draw_sunken_border(Canvas& canvas, Rect r);            // 2 px: picture box / client edge
void draw_raised_border(Canvas& canvas, Rect r);            // 2 px: push button
void draw_frame_line(Canvas& canvas, Rect r, Color color);  // 1 px rectangle outline
void draw_group_box(Canvas& canvas, Rect r, const Font& font, std::string_view title, TextMetrics& metrics,
                    Color background);

}  // namespace forms
