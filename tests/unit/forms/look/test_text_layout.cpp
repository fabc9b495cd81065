// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Line breaking: carriage returns and word wrapping at spaces.
#include <gtest/gtest.h>

#include "forms/look/text_layout.h"
#include "tests/support/fake_platform.h"

namespace {

using Lines = std::vector<std::string_view>;

TEST(TextLayout, SplitsAtCrLfOrCrLf) {
  EXPECT_EQ(forms::split_lines("a\r\rb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(forms::split_lines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(forms::split_lines("x"), (Lines{"x"}));
}

TEST(TextLayout, WrapsAtSpacesToFitTheWidth) {
  testing_support::FakePlatform metrics;  // 8 px a character
  const forms::Font font;
  struct Case {
    const char* text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 56, {"aaa bbb", "ccc"}},  // "aaa bbb" is 56 px: fits exactly
      {"aaa bbb ccc", 55, {"aaa", "bbb", "ccc"}},
      {"aaaaaaaaaa b", 40, {"aaaaaaaaaa", "b"}},  // a word wider than the box stands alone
      {"one", 100, {"one"}},
      {"a  b", 8, {"a", "b"}},  // runs of spaces vanish at the break
  };
  for (const Case& c : cases) EXPECT_EQ(forms::wrap_words(c.text, c.width, font, metrics), c.lines) << c.text;
}

}  // namespace
