// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Layout and painting of the runtime's own message box, and its two icons.
#include "forms/look/message_box.h"

#include <algorithm>
#include <cmath>

#include "forms/look/button_look.h"
#include "forms/look/edges.h"
#include "forms/look/text_layout.h"

namespace forms {

namespace {

// Lays out and paints a message box with one OK button, and draws its two icons pixel by pixel.
// layout_message_box settles all positions from the measured text, and paint_message_box follows
// them without working them out again. The layout's lines are views, so the caller's text must
// outlive it.
constexpr int kMargin = 11;
constexpr int kIconSize = 32;
constexpr int kIconGap = 17;
constexpr Size kButton{75, 23};

// Keeps bits 4 to 7 only, so other flags in the style do not disturb the comparison: 65 still
// gives 64.
int icon_kind(int style) { return style & 0xF0; }

}  // namespace

MessageBoxLayout layout_message_box(std::string_view text, int style, TextMetrics& metrics) {
  MessageBoxLayout l;
  l.font = Font{"MS Sans Serif", -11, 400};
  l.lines = split_lines(text);
  l.line_height = metrics.line_height(l.font);
  int text_w = 0;
  for (auto line : l.lines) text_w = std::max(text_w, metrics.text_size(l.font, line).width);
  const int text_h = l.line_height * static_cast<int>(l.lines.size());
  const bool has_icon = icon_kind(style) == mb_icon_information || icon_kind(style) == mb_icon_error;
  const int text_x = kMargin + (has_icon ? kIconSize + kIconGap : 0);
  if (has_icon) l.icon = {kMargin, kMargin, kIconSize, kIconSize};
  const int body_h = std::max(text_h, has_icon ? kIconSize : 0);
  // Centres text that is shorter than the icon: one 13-pixel line beside it starts at 11 + (32 -
  // 13) / 2 = 20. Taller text starts at the margin.
  l.text_at = {text_x, kMargin + std::max(0, (body_h - text_h) / 2)};
  // The button with its margins needs 97, less than the floor of 120 on the next line. A very
  // short text without an icon therefore gets a width of 120 and its button at x 22.
  const int width = std::max(text_x + text_w + kMargin, kButton.width + 2 * kMargin);
  l.client = {std::max(width, 120), kMargin + body_h + 16 + kButton.height + kMargin};
  l.ok_button = {(l.client.width - kButton.width) / 2, kMargin + body_h + 16, kButton.width, kButton.height};
  return l;
}

void paint_message_box(Canvas& canvas, const MessageBoxLayout& l, const Image& icon, bool ok_pressed,
                       TextMetrics& metrics) {
  const Rect all{0, 0, l.client.width, l.client.height};
  canvas.set_clip(all);
  canvas.fill(all, colors::button_face);
  if (!icon.empty() && !l.icon.empty()) canvas.draw_image(icon, {l.icon.x, l.icon.y});
  int y = l.text_at.y;
  for (auto line : l.lines) {
    canvas.draw_text(l.font, line, {l.text_at.x, y}, colors::window_text);
    y += l.line_height;
  }
  // The state's fields are default, focused and pressed in that order: OK is painted as the
  // default button with the focus whatever happens, and only the press varies.
  paint_button(canvas, l.ok_button, ButtonFace{"OK", l.font}, ButtonState{true, true, ok_pressed}, metrics);
}

namespace {

// A filled disc with a one-pixel dark outline, drawn into `img`.
void draw_disc(Image& img, double cx, double cy, double radius, Color fill, Color outline) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      // Adding 0.5 measures from the pixel's centre. Pixels beyond the radius are left as they
      // were.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= radius - 1.0)
        img.pixels[static_cast<std::size_t>(y * img.width + x)] = fill;
      else if (d <= radius)
        img.pixels[static_cast<std::size_t>(y * img.width + x)] = outline;
    }
}

void fill_rect(Image& img, Rect r, Color c) {
  // Indexes the pixels directly, so the rectangle must lie inside the image.
  for (int y = r.y; y < r.bottom(); ++y)
    for (int x = r.x; x < r.right(); ++x) img.pixels[static_cast<std::size_t>(y * img.width + x)] = c;
}

}  // namespace

Image stock_icon(int style) {
  // Starts with every pixel at zero, alpha included, so what lies outside the disc stays
  // transparent.
  Image img{kIconSize, kIconSize, std::vector<std::uint32_t>(kIconSize * kIconSize, 0)};
  const Color white = rgb(255, 255, 255), black = rgb(0, 0, 0);
  if (icon_kind(style) == mb_icon_information) {
    draw_disc(img, 15.5, 15.5, 14.5, white, black);
    const Color blue = rgb(0, 0, 255);
    fill_rect(img, {14, 7, 4, 4}, blue);    // the dot of the i
    fill_rect(img, {12, 13, 6, 2}, blue);   // serif on top of the stem
    fill_rect(img, {14, 13, 4, 11}, blue);  // stem
    fill_rect(img, {12, 23, 8, 2}, blue);   // foot
  } else if (icon_kind(style) == mb_icon_error) {
    draw_disc(img, 15.5, 15.5, 14.5, rgb(255, 0, 0), rgb(128, 0, 0));
    // The strokes cross from columns 9 and 20. Each step goes down one row but paints two, so they
    // have no gaps.
    for (int i = 0; i < 12; ++i) {  // white X
      fill_rect(img, {9 + i, 9 + i, 3, 2}, white);
      fill_rect(img, {20 - i, 9 + i, 3, 2}, white);
    }
  } else {
    // An empty image, which paint_message_box skips.
    return {};
  }
  return img;
}

}  // namespace forms
