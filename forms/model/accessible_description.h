// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The accessible description of a built window: the window and each shown
// control whose class describes it, in creation order (a container before
// what it holds), as assistive technology reads them. A control's node id is
// its place in creation order plus one, so ids stay put while the window
// lives; the window is node 0.
#pragma once

#include "forms/accessibility.h"
#include "forms/model/window.h"

namespace forms {

AccessibleTree describe_window(const Window& window);

// The control of a node id, or null for the window, an unknown id or a
// control assistive technology is not shown.
Control* control_of_node(const Window& window, int id);

}  // namespace forms
