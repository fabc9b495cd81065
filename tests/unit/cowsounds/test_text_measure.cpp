// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Text measured in the face really used on Linux (Liberation Sans, found at
// its usual place or through fontconfig, and SDL_ttf): fit-to-text labels, the
// wrapped captions, and how the faces are found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cowsounds/form1.h"
#include "forms/look/text_layout.h"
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

// Liberation Sans is taken from where the distribution put it, in each style,
// only after its family and style were read in the file itself.
TEST(FontLookup, LiberationSansIsFoundInEachStyle) {
  struct Case {
    bool bold, italic;
    const char* style;
  };
  for (const Case c : {Case{false, false, "Regular"}, Case{true, false, "Bold"}, Case{false, true, "Italic"},
                       Case{true, true, "Bold Italic"}}) {
    forms::sdl::FoundFace found =
        forms::sdl::find_known_face("Liberation Sans", c.bold, c.italic, 11, forms::sdl::liberation_dirs());
    ASSERT_NE(found.font, nullptr) << c.style;
    EXPECT_STREQ(TTF_FontFaceFamilyName(found.font), "Liberation Sans") << c.style;
    EXPECT_STREQ(TTF_FontFaceStyleName(found.font), c.style);
    EXPECT_EQ(TTF_FontHeight(found.font), 13) << c.style;
    TTF_CloseFont(found.font);
  }
}

// A file under the expected name that holds another family is passed over.
TEST(FontLookup, AnotherFamilyUnderTheExpectedNameIsPassedOver) {
  namespace fs = std::filesystem;
  const fs::path serif = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";
  if (!fs::exists(serif)) GTEST_SKIP() << serif << " is not installed";
  const fs::path dir = fs::temp_directory_path() / ("font-lookup-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(serif, dir / "LiberationSans-Regular.ttf", fs::copy_options::overwrite_existing);
  const std::string impostor = dir.string();

  const std::string_view only_impostor[] = {impostor};
  EXPECT_EQ(forms::sdl::find_known_face("Liberation Sans", false, false, 11, only_impostor).font, nullptr);

  const std::string_view impostor_first[] = {impostor, "/usr/share/fonts/truetype/liberation"};
  forms::sdl::FoundFace found = forms::sdl::find_known_face("Liberation Sans", false, false, 11, impostor_first);
  ASSERT_NE(found.font, nullptr);
  EXPECT_STREQ(TTF_FontFaceFamilyName(found.font), "Liberation Sans");
  TTF_CloseFont(found.font);
  fs::remove_all(dir);
}

// A face that is none of ours goes to fontconfig; when even that has no such
// family, text is still measured in what it offers, and the program says so once.
TEST(FontLookup, MissingFaceFallsBackThroughFontconfigWithAWarning) {
  forms::sdl::FontCache fonts;
  const forms::Font missing = forms::font_in_points("No Such Face Anywhere", 8);
  testing::internal::CaptureStderr();
  const int height = fonts.line_height(missing);
  const forms::Size size = fonts.text_size(missing, "Sobre...");
  const forms::Font missing_bold = forms::font_in_points("No Such Face Anywhere", 12, 700);
  EXPECT_GT(fonts.line_height(missing_bold), 0);
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_GT(height, 0);
  EXPECT_GT(size.width, 0);
  EXPECT_EQ(warnings.rfind("font: No Such Face Anywhere not found, using ", 0), 0u) << warnings;
  EXPECT_EQ(warnings.find("font:", 1), std::string::npos) << "warned more than once: " << warnings;
}

}  // namespace
