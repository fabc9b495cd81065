// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Density scaling: a window laid out at 96 dots per inch adapted once to the
// screen's density, right after its description is read. The window font
// follows the density; when a line of it then measures other than at design
// time, every control and every font a control holds of its own is rescaled
// by measured / design. The window's own outer size stays as stored.
#pragma once

#include "forms/application/form_description.h"
#include "forms/geometry.h"
#include "forms/model/window.h"
#include "forms/platform.h"

namespace forms {

// v * m / d rounded to the nearest integer, halves away from zero (0 when d is 0).
int mul_div(int v, int m, int d);

// The window font's height at `dpi` for a height given at `design_dpi`.
int font_height_for_density(int design_height, int dpi, int design_dpi);

// A rectangle with each of its four edges multiplied by m / d.
Rect scale_rect(Rect r, int m, int d);

struct DensityOutcome {
  int font_height = 0;    // the window font's height afterwards
  int measured_line = 0;  // height of "0" in that font
  bool rescaled = false;  // controls were multiplied by measured_line / design text height
};

// Runs the three steps on a built window laid out as `design` says.
DensityOutcome apply_density_scaling(Window& window, const FormSettings& design, int dpi, TextMetrics& metrics);

}  // namespace forms
