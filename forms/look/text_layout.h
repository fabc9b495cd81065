// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Breaking a caption into lines: at carriage returns (message boxes) and, for
// word-wrapping labels, at spaces so that each line fits a width.
#pragma once

#include <string_view>
#include <vector>

#include "forms/font.h"
#include "forms/platform.h"

namespace forms {

// Splits at CR, LF or CR LF.
std::vector<std::string_view> split_lines(std::string_view text);

// Breaks `text` at spaces so each line's width fits `width`. A word wider than
// `width` stands alone on its line (and is cut off when drawn).
std::vector<std::string_view> wrap_words(std::string_view text, int width, const Font& font, TextMetrics& metrics);

}  // namespace forms
