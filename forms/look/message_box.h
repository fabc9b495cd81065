// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A message box laid out and painted by the runtime, for backends whose
// platform has no box with an icon of its own (the SDL backend): the icon on
// the left, the text lines beside it, one OK button centred below.
#pragma once

#include <string_view>
#include <vector>

#include "forms/image.h"
#include "forms/platform.h"

namespace forms {

struct MessageBoxLayout {
  Font font;
  Size client;
  Rect icon;  // empty when the style has no icon
  Point text_at;
  int line_height = 0;
  std::vector<std::string_view> lines;  // views into the text
  Rect ok_button;
};

MessageBoxLayout layout_message_box(std::string_view text, int style, TextMetrics& metrics);
void paint_message_box(Canvas& canvas, const MessageBoxLayout& layout, const Image& icon, bool ok_pressed,
                       TextMetrics& metrics);

// The 32 x 32 information (style 64) or error (style 16) icon; empty otherwise.
Image stock_icon(int style);

}  // namespace forms
