// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Line breaking for labels and message boxes.
#include "forms/look/text_layout.h"

namespace forms {

// Breaks text into lines without copying it, so the views returned by both functions last only as
// long as the caller's text. split_lines keeps empty lines and gives one empty line for empty
// text, where wrap_words gives none.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // Skips the LF of a CR LF pair, which would otherwise add an empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> wrap_words(std::string_view text, int width, const Font& font, TextMetrics& metrics) {
  std::vector<std::string_view> lines;
  std::size_t line_start = 0;
  while (line_start < text.size()) {
    std::size_t fit_end = std::string_view::npos;  // end of the longest run of words that fits
    std::size_t pos = line_start;
    while (pos <= text.size()) {
      std::size_t word_end = text.find(' ', pos);
      if (word_end == std::string_view::npos) word_end = text.size();
      const auto candidate = text.substr(line_start, word_end - line_start);
      // The first run is taken unmeasured, so an overlong word still gets its line and the loop
      // moves on.
      if (fit_end != std::string_view::npos && metrics.text_size(font, candidate).width > width) break;
      fit_end = word_end;
      if (word_end == text.size()) break;
      pos = word_end + 1;
    }
    lines.push_back(text.substr(line_start, fit_end - line_start));
    // The spaces at the break belong to neither line.
    line_start = fit_end;
    while (line_start < text.size() && text[line_start] == ' ') ++line_start;
  }
  return lines;
}

}  // namespace forms
