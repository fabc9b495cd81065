// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// How a push button with an optional glyph looks: raised edges, the default
// frame, the focus mark, the pressed look and an underlined accelerator.
#pragma once

#include <string>
#include <string_view>

#include "forms/font.h"
#include "forms/image.h"
#include "forms/platform.h"

namespace forms {

// What a button shows: its caption ("&" before the accelerator letter), in a
// font and colour, with an optional glyph left of it.
struct ButtonFace {
  std::string_view caption;
  Font font;
  Color text_color = colors::window_text;
  const Image* glyph = nullptr;
};

struct ButtonState {
  bool is_default = false;  // Enter would press it: heavier black frame
  bool focused = false;     // dotted focus mark round the caption
  bool pressed = false;     // sunken while held
};

// The classic focus mark: a dotted rectangle along the inside of `r`.
void draw_focus_rect(Canvas& canvas, Rect r);

void paint_button(Canvas& canvas, Rect r, const ButtonFace& button, ButtonState state, TextMetrics& metrics);

// "&Sim" -> "Sim" with the index of the letter after "&" (npos when none).
struct Mnemonic {
  std::string text;
  std::size_t underline = std::string::npos;
};
Mnemonic parse_mnemonic(std::string_view caption);

// The accelerator letter in upper case, or 0.
char accelerator_of(std::string_view caption);

}  // namespace forms
