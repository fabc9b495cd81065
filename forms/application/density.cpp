// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Density scaling of a built window.
#include "forms/application/density.h"

#include <cstdlib>

namespace forms {

int mul_div(int v, int m, int d) {
  if (d == 0) return 0;
  const long long num = static_cast<long long>(v) * m;
  const long long den = d;
  const long long q = (std::llabs(num) * 2 + std::llabs(den)) / (std::llabs(den) * 2);
  return static_cast<int>((num < 0) != (den < 0) ? -q : q);
}

int font_height_for_density(int design_height, int dpi, int design_dpi) {
  return dpi == design_dpi ? design_height : mul_div(design_height, dpi, design_dpi);
}

Rect scale_rect(Rect r, int m, int d) {
  const int left = mul_div(r.x, m, d), top = mul_div(r.y, m, d);
  return {left, top, mul_div(r.right(), m, d) - left, mul_div(r.bottom(), m, d) - top};
}

namespace {

void follow_window_font(Window& window) {
  for (auto& c : window.controls)
    if (!c->own_font) c->font = window.font;
}

void rescale_controls(Window& window, int m, int d, TextMetrics& metrics) {
  for (auto& c : window.controls) {
    c->bounds = scale_rect(c->bounds, m, d);
    if (c->own_font) c->font.height = mul_div(c->font.height, m, d);
  }
  follow_window_font(window);
  for (auto& c : window.controls)
    if (c->kind->refit != nullptr) c->kind->refit(*c, metrics);
}

// A line of a working face is at least half the character height and at most
// a few times it; anything else (no face, broken metrics) says nothing about density.
bool usable_line(int line, const Font& font) {
  const int size = font.pixel_size();
  return line > 0 && 2 * line >= size && line <= 4 * size;
}

}  // namespace

DensityOutcome apply_density_scaling(Window& window, const FormSettings& s, int dpi, TextMetrics& metrics) {
  DensityOutcome out;
  if (dpi != s.design_dpi) {
    window.font.height = font_height_for_density(window.settings.font.height, dpi, s.design_dpi);
    follow_window_font(window);
    for (auto& c : window.controls)
      if (!c->own_font && c->kind->refit != nullptr) c->kind->refit(*c, metrics);
  }
  out.font_height = window.font.height;
  out.measured_line = metrics.text_size(window.font, "0").height;
  if (s.design_text_height <= 0 || out.measured_line == s.design_text_height ||
      !usable_line(out.measured_line, window.font))
    return out;
  rescale_controls(window, out.measured_line, s.design_text_height, metrics);
  out.rescaled = true;
  return out;
}

}  // namespace forms
