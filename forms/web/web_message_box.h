// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Message boxes for the browser backend: the page's own modal <dialog> with
// a caption, the style's icon, the text (a carriage return breaks the line)
// and an OK button that holds the focus. Enter, Space and Escape close it; the
// window below takes no input while it is open, and input meant for it is
// dropped.
#pragma once

#include <string_view>

namespace forms::web {

// Shows the box and returns at once; the page queues the box_closed event
// when the user closes it.
void show_message_box(std::string_view text, std::string_view title, int style);

}  // namespace forms::web
