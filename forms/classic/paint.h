// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Painting a built window: its background, then each shown control by its
// class, containers' children inside them.
#pragma once

#include "forms/model/window.h"
#include "forms/platform.h"

namespace forms {

// Paints the part of the window inside `dirty`.
void paint_window(Canvas& canvas, const Window& window, TextMetrics& metrics, Rect dirty);

}  // namespace forms
