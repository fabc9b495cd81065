// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The browser backend's accessibility mirror: one page element per node of
// the window's accessible description, laid over the canvas at the node's
// rectangle (fitted with the window), transparent to the pointer, with its
// ARIA role, name, description, shortcut and tab stop. Focus and activation
// on the mirror (a screen reader's, or Enter and Space on a focused node)
// come back through the input queue as the window's accessible_focus and
// accessible_press, never as pointer input.
#pragma once

#include "forms/accessibility.h"

namespace forms::web {

// Brings the mirror in step with `tree` (nodes kept by id, so the page's
// focus stays on its element across updates).
void update_mirror(const AccessibleTree& tree);

}  // namespace forms::web
