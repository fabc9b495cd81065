// Text measured in the face really used on Linux (Liberation Sans through
// fontconfig and SDL_ttf): fit-to-text labels and the wrapped captions.
#include <gtest/gtest.h>

#include "cowsounds/form1.h"
#include "forms/classic/text_layout.h"
#include "forms/model/window.h"
#include "forms/sdl/sdl_fonts.h"

namespace {

TEST(TextMeasure, FitToTextLabelsTakeTheMeasuredExtent) {
  forms::sdl::FontCache fonts;
  auto window = forms::build_window(cowsounds::form1_description(), {&fonts, nullptr, nullptr, nullptr});
  ASSERT_TRUE(window.ok()) << window.error();
  const forms::Font regular = forms::font_in_points("MS Sans Serif", 8);
  const forms::Font title = forms::font_in_points("MS Sans Serif", 12, 700);
  // Liberation Sans: 11 px regular measures 13 px high, 16 px bold 18 px.
  EXPECT_EQ(fonts.line_height(regular), 13);
  EXPECT_EQ(fonts.line_height(title), 18);
  for (const char* name : {"Label1", "Label4", "Label5"}) {
    const forms::Control& c = *window.value()->find(name);
    const forms::Size measured = fonts.text_size(c.font, c.caption);
    EXPECT_EQ(c.bounds.width, measured.width) << name;
    EXPECT_EQ(c.bounds.height, measured.height) << name;
    EXPECT_GT(measured.width, 0) << name;
  }
  EXPECT_EQ(window.value()->find("Label4")->bounds.height, 18);
  EXPECT_EQ(window.value()->find("Label5")->bounds.height, 13);
}

TEST(TextMeasure, CaptionsUnderThePhotographsTakeTwoLines) {
  forms::sdl::FontCache fonts;
  auto window = forms::build_window(cowsounds::form1_description(), {&fonts, nullptr, nullptr, nullptr});
  ASSERT_TRUE(window.ok());
  for (const char* name : {"Label2", "Label3"}) {
    const forms::Control& c = *window.value()->find(name);
    const auto lines = forms::wrap_words(c.caption, c.bounds.width, c.font, fonts);
    EXPECT_EQ(lines.size(), 2u) << name;
    for (auto line : lines) EXPECT_LE(fonts.text_size(c.font, line).width, c.bounds.width) << line;
    EXPECT_LE(2 * fonts.line_height(c.font), c.bounds.height) << name;
  }
}

}  // namespace
