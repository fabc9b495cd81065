// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The font a backend draws a text with at a device scale. Text is rasterised
// at the device's size, not enlarged; but hinting rounds each size's advances
// its own way, so the text can come out a few pixels wider than the layout's
// width times the scale, and a control sized to its text at the layout's size
// would cut its end off. There the text is drawn a pixel smaller, at most
// scale - 1 steps: the largest size that keeps within.
#pragma once

#include "forms/font.h"

namespace forms {

// `width_of(font)`: the text's width in `font`, in the pixels of that font's size.
template <class WidthOf>
Font device_font_within(const Font& font, int scale, WidthOf width_of) {
  Font device = font;
  device.height *= scale;
  if (scale <= 1) return device;
  const int room = width_of(font) * scale;
  for (int step = 1; step < scale && width_of(device) > room; ++step) device.height += device.height < 0 ? 1 : -1;
  return device;
}

}  // namespace forms
