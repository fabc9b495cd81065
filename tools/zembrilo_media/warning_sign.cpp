// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// warning_sign.cpp: a yellow triangle on silver, pointing up, outlined olive on
// the left and black on the right and base, with a black exclamation mark and
// a two-pixel grey shadow to its right and below.
#include "warning_sign.h"

#include "palette.h"

namespace zembrilo_media {
namespace {

constexpr int kWidth = 43, kHeight = 40;
constexpr int kCentreColumn = 21;
constexpr int kApexRow = 2, kBaseRow = 31;
constexpr int kApexHalfWidth = 1, kBaseHalfWidth = 12;  // apex columns 20..22, base columns 9..33
constexpr int kShadowWidth = 2;

// Half the triangle's width on a row, growing evenly from apex to base, rounded.
int half_width(int row) {
  const int rise = kBaseRow - kApexRow;
  const int grown = (kBaseHalfWidth - kApexHalfWidth) * (row - kApexRow);
  return kApexHalfWidth + (2 * grown + rise) / (2 * rise);
}

int left_edge(int row) { return kCentreColumn - half_width(row); }
int right_edge(int row) { return kCentreColumn + half_width(row); }

void draw_triangle(Canvas& c) {
  // The apex row is all outline: light side, dark tip, dark side.
  c.set(left_edge(kApexRow), kApexRow, kOlive);
  c.fill_row(kApexRow, kCentreColumn, right_edge(kApexRow), kBlack);
  for (int row = kApexRow + 1; row < kBaseRow; ++row) {
    c.fill_row(row, left_edge(row), right_edge(row), kYellow);
    c.set(left_edge(row), row, kOlive);
    c.set(right_edge(row), row, kBlack);
  }
  c.fill_row(kBaseRow, left_edge(kBaseRow), right_edge(kBaseRow), kBlack);
}

void draw_shadow(Canvas& c) {
  for (int row = kApexRow + 1; row <= kBaseRow; ++row) {
    c.fill_row(row, right_edge(row) + 1, right_edge(row) + kShadowWidth, kGrey);
  }
  for (int row = kBaseRow + 1; row <= kBaseRow + kShadowWidth; ++row) {
    c.fill_row(row, left_edge(kBaseRow) + kShadowWidth, right_edge(kBaseRow) + kShadowWidth, kGrey);
  }
}

// A bar that narrows from five pixels to three to one, then a square dot.
void draw_exclamation_mark(Canvas& c) {
  struct Band {
    int first_row, last_row, half_width;
  };
  constexpr Band kBar[] = {{11, 16, 2}, {17, 21, 1}, {22, 23, 0}};
  for (const Band& band : kBar) {
    c.fill_rect(kCentreColumn - band.half_width, band.first_row, kCentreColumn + band.half_width, band.last_row,
                kBlack);
  }
  c.fill_rect(kCentreColumn - 1, 26, kCentreColumn + 1, 28, kBlack);
}

}  // namespace

Canvas draw_warning_sign() {
  Canvas c(kWidth, kHeight, kSilver);
  draw_shadow(c);
  draw_triangle(c);
  draw_exclamation_mark(c);
  return c;
}

}  // namespace zembrilo_media
