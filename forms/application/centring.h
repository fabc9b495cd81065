// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Where a window goes when it is centred on the screen, and the client size
// the classic window metrics leave inside a given outer size.
#pragma once

#include "forms/frame_metrics.h"
#include "forms/geometry.h"
#include "forms/platform.h"

namespace forms {

// (screen - window) / 2 on each axis, truncated toward zero, never below 0.
Point centred_position(Size screen, Size window_outer);

// The client area left inside `outer` by the frame and the caption.
Size client_for_outer(Size outer, Border border);

}  // namespace forms
