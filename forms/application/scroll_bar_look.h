// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Drawing the automatic scroll bars in the classic look: raised arrow buttons
// with black arrows, a dithered track and a raised thumb.
#pragma once

#include "forms/application/scroll_bars.h"
#include "forms/platform.h"

namespace forms {

// Draws the shown bars and their corner, clipped to `dirty`.
void paint_scroll_bars(Canvas& canvas, const ScrollLayout& layout, Rect dirty);

}  // namespace forms
