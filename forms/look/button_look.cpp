// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Painting push buttons in the classic look.
#include "forms/look/button_look.h"

#include <cctype>

#include "forms/look/edges.h"

namespace forms {

// Reads the accelerator out of a caption and paints a push button with it. accelerator_of and
// paint_button both go through parse_mnemonic, so the key and the underlined letter agree. A
// doubled "&" becomes one plain "&", only the first marked letter counts, and an "&" at the very
// end stays as text: "A&&B &Go" gives "A&B Go" with underline 4.
Mnemonic parse_mnemonic(std::string_view caption) {
  Mnemonic m;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && m.underline == std::string::npos) m.underline = m.text.size();
    }
    m.text.push_back(caption[i]);
  }
  return m;
}

char accelerator_of(std::string_view caption) {
  const Mnemonic m = parse_mnemonic(caption);
  if (m.underline == std::string::npos) return 0;
  // The cast to unsigned char is needed because toupper is undefined for negative values.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(m.text[m.underline])));
}

void draw_focus_rect(Canvas& canvas, Rect r) {
  for (int x = r.x; x < r.right(); x += 2) {
    canvas.fill({x, r.y, 1, 1}, colors::dark_shadow);
    canvas.fill({x, r.bottom() - 1, 1, 1}, colors::dark_shadow);
  }
  for (int y = r.y; y < r.bottom(); y += 2) {
    canvas.fill({r.x, y, 1, 1}, colors::dark_shadow);
    canvas.fill({r.right() - 1, y, 1, 1}, colors::dark_shadow);
  }
}

namespace {

// Length in bytes of the UTF-8 character starting at `i`.
std::size_t utf8_length(const std::string& s, std::size_t i) {
  // The lead byte alone tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3.
  const auto lead = static_cast<unsigned char>(s[i]);
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

void paint_button(Canvas& canvas, Rect r, const ButtonFace& button, ButtonState state, TextMetrics& metrics) {
  canvas.fill(r, colors::button_face);
  Rect face = r;
  if (state.is_default) {
    draw_frame_line(canvas, r, colors::dark_shadow);
    // The default frame takes the outermost pixel, so the edge moves in by one to stay visible.
    face = r.inset(1);
  }
  if (state.pressed) {
    draw_frame_line(canvas, face, colors::button_shadow);
  } else {
    draw_raised_border(canvas, face);
  }
  const Mnemonic m = parse_mnemonic(button.caption);
  const Size text = metrics.text_size(button.font, m.text);
  constexpr int kSpacing = 4;
  // Zero stands for no glyph, and below it drops the spacing too.
  const int glyph_w = button.glyph == nullptr || button.glyph->empty() ? 0 : button.glyph->width;
  const int content_w = text.width + (glyph_w > 0 ? glyph_w + kSpacing : 0);
  const int shift = state.pressed ? 1 : 0;
  // Glyph, gap and caption are centred as one block: at r.x 0 and width 75, a 16-pixel glyph and
  // 30 pixels of text make 50, so left is 12. A pressed button moves it all one pixel right and
  // down.
  const int left = r.x + (r.width - content_w) / 2 + shift;
  const int mid_y = r.y + r.height / 2 + shift;
  if (glyph_w > 0) canvas.draw_image(*button.glyph, {left, mid_y - button.glyph->height / 2});
  const Point text_at{left + (glyph_w > 0 ? glyph_w + kSpacing : 0), mid_y - text.height / 2};
  canvas.draw_text(button.font, m.text, text_at, button.text_color);
  if (m.underline != std::string::npos) {
    // The underline runs between the widths of two prefixes, without and with the letter. The
    // second ends after the whole UTF-8 character, so no character is measured cut in two.
    const int x0 = metrics.text_size(button.font, m.text.substr(0, m.underline)).width;
    const int x1 =
        metrics.text_size(button.font, m.text.substr(0, m.underline + utf8_length(m.text, m.underline))).width;
    const int baseline = text_at.y + metrics.ascent(button.font) + 1;
    canvas.fill({text_at.x + x0, baseline, x1 - x0, 1}, button.text_color);
  }
  // Placed from the caption's position, so the mark leaves out the glyph and moves with a press.
  if (state.focused) draw_focus_rect(canvas, Rect{text_at.x - 2, text_at.y - 1, text.width + 4, text.height + 2});
}

}  // namespace forms
