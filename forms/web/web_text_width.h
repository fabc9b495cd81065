// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The widths of text in the faces the pages draw with, from the faces' own
// advances and kerning (written at build time by face_metrics.py), laid out
// as hinted desktop text is: each character's advance rounded to a whole
// pixel, then each kerning pair's adjustment rounded on its own. The page's
// canvas measures the same widths (a browser test holds them equal); reading
// them here spares the page a measurement per character and pair.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace forms::web {

struct FaceAdvance {
  char32_t code;
  std::uint16_t advance;
};

struct FaceKern {
  char32_t left;
  char32_t right;
  std::int16_t adjustment;
};

// One face's metrics in font units, both tables sorted by character.
struct FaceMetrics {
  int units_per_em;
  std::span<const FaceAdvance> advances;
  std::span<const FaceKern> kerns;
};

extern const FaceMetrics kRegularFace;
extern const FaceMetrics kBoldFace;

// The width of `text` (UTF-8) at `pixel_size`, or nothing when the face lacks
// one of its characters or the text is not UTF-8.
std::optional<int> face_text_width(const FaceMetrics& face, int pixel_size, std::string_view text);

}  // namespace forms::web
