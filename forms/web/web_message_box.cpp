// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The modal <dialog> standing for the desktop's message box.
#include "forms/web/web_message_box.h"

#include "forms/look/message_box.h"

// The page side, in web_message_box.js.
extern "C" {
void forms_web_message_box(const char* text, int text_length, const char* title, int title_length,
                           const std::uint32_t* icon, int icon_width, int icon_height, int alert);
}

namespace forms::web {

namespace {

// An error or a warning (the critical or exclamation icon) is an alert.
bool is_alert(int style) {
  const int icon = style & 0x70;
  return icon == 16 || icon == 48;
}

}  // namespace

void show_message_box(std::string_view text, std::string_view title, int style) {
  const Image icon = stock_icon(style);
  forms_web_message_box(text.data(), static_cast<int>(text.size()), title.data(), static_cast<int>(title.size()),
                        icon.pixels.data(), icon.width, icon.height, is_alert(style) ? 1 : 0);
}

}  // namespace forms::web
