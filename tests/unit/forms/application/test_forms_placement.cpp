// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Layout of forms: centring, the application title, and density scaling.
#include <gtest/gtest.h>

#include "forms/application/app_title.h"
#include "forms/application/centring.h"
#include "forms/application/density.h"
#include "tests/support/test_window.h"

namespace {

TEST(Centring, TruncatesAndNeverGoesNegative) {
  struct Case {
    forms::Size screen;
    forms::Point expected;
  };
  const Case cases[] = {
      {{640, 480}, {62, 136}},   {{800, 600}, {142, 196}},
      {{1024, 768}, {254, 280}}, {{516, 209}, {0, 0}},  // an odd pixel truncates toward zero
      {{400, 600}, {0, 196}},                           // narrower than the window
      {{800, 150}, {142, 0}},                           // lower than the window
      {{100, 100}, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms::centred_position(c.screen, {515, 208}), c.expected) << c.screen.width << "x" << c.screen.height;
}

TEST(Centring, ClassicSizeableFrameLeaves507By181) {
  EXPECT_EQ(forms::client_for_outer({515, 208}, forms::Border::sizeable), (forms::Size{507, 181}));
}

TEST(Centring, FirstShowCentresOnceFromTheOuterSize) {
  testing_support::TestApplication t;
  const forms::WindowSettings& w = testing_support::test_form_description().window.window;
  t.platform.screen = {640, 480};
  t.form->show();
  EXPECT_EQ(t.platform.moved_to, forms::centred_position({640, 480}, {w.outer_width, w.outer_height}));
  t.platform.moved_to = {-1, -1};
  t.form->show();  // the rule is cleared after the first showing
  EXPECT_EQ(t.platform.moved_to, (forms::Point{-1, -1}));
}

TEST(ApplicationTitle, FromTheProgramFileName) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"zembrilo.exe", "zembrilo"},
      {"ZEMBRILO.EXE", "Zembrilo"},
      {"zembrilo.old.exe", "zembrilo"},
      {"C:\\Jogos\\Brincadeiras\\ZemBrilo.exe", "Zembrilo"},
      {"/usr/local/bin/zembrilo", "zembrilo"},
      {"/home/x/v1.2/ZEMBRILO", "Zembrilo"},  // a dot in a folder name does not cut
      {"zEMBRILO", "zembrilo"},               // the first character keeps its case
      {"", ""},
      // By characters, not bytes: accented capitals, a capital first letter of two bytes.
      {"ZÉBRA.EXE", "Zébra"},
      {"ÉDITION", "Édition"},
      {"ÇÃOÕÑÜ", "Çãoõñü"},
      {"ÀÖ×ØÞ", "Àö×øþ"},          // the multiplication sign has no lower case
      {"ZŁOTY ŽÍŘ", "Złoty žíř"},  // Latin Extended-A
      {"ΖΕΒΡΑ", "Ζεβρα"},
      {"ЗЕБРА", "Зебра"},
      {"ZΣЁ", "Zσё"},
      {"ZE\xFF\xC3"
       "BRA",
       "Ze\xFF\xC3"
       "bra"},                         // bytes that are no UTF-8 are kept as they are
      {"ZE\xC1\x81X", "Ze\xC1\x81x"},  // an overlong form is no character either
  };
  for (const Case& c : cases) EXPECT_EQ(forms::application_title(c.path), c.title) << c.path;
}

TEST(Density, ArithmeticRoundsToNearest) {
  EXPECT_EQ(forms::font_height_for_density(-16, 96, 96), -16);
  EXPECT_EQ(forms::font_height_for_density(-16, 120, 96), -20);
  EXPECT_EQ(forms::font_height_for_density(-16, 144, 96), -24);
  EXPECT_EQ(forms::font_height_for_density(-16, 110, 96), -18);  // 18.33
  EXPECT_EQ(forms::mul_div(-11, 23, 18), -14);                   // -14.06
  EXPECT_EQ(forms::mul_div(9, 1, 2), 5);                         // halves away from zero
  EXPECT_EQ(forms::mul_div(-9, 1, 2), -5);
  // Edges scale, so the width follows the rounded right edge.
  EXPECT_EQ(forms::scale_rect({284, 129, 75, 40}, 23, 18), (forms::Rect{363, 165, 96, 51}));
}

int liberation_like(const forms::Font& f) { return f.pixel_size() + 2; }  // -16 -> 18, -20 -> 22
int dejavu_like(const forms::Font& f) { return f.pixel_size() + 3; }      // -16 -> 19

forms::Rect stored(std::string_view name) { return testing_support::rect_of(testing_support::test_record(name)); }
int own_font_height(std::string_view name) { return testing_support::test_record(name).font->height; }

TEST(Density, At96WithDesignTextHeightNothingChanges) {
  testing_support::TestApplication t(96, liberation_like);
  ASSERT_TRUE(t.opened.ok()) << t.opened.error();
  EXPECT_EQ(t.window().font.height, -16);
  EXPECT_EQ(t.form->btnNo->bounds, stored("btnNo"));
  EXPECT_EQ(t.form->PictureBox->bounds, stored("PictureBox"));
  EXPECT_EQ(t.form->Title->font.height, own_font_height("Title"));
}

TEST(Density, At120ControlsAndOwnFontsGrowWhileTheWindowKeepsItsSize) {
  testing_support::TestApplication t(120, liberation_like);
  ASSERT_TRUE(t.opened.ok());
  testing_support::TestForm& f = *t.form;
  EXPECT_EQ(t.window().font.height, -20);
  // A line of -20 measures 22 against the design 18: everything scales by 22/18.
  EXPECT_EQ(f.btnYes->bounds, forms::scale_rect(stored("btnYes"), 22, 18));
  EXPECT_EQ(f.Picture->bounds, forms::scale_rect(stored("Picture"), 22, 18));
  EXPECT_EQ(f.PictureBox->bounds, forms::scale_rect(stored("PictureBox"), 22, 18)) << "inside its frame too";
  EXPECT_EQ(f.Title->font.height, forms::mul_div(own_font_height("Title"), 22, 18));  // its own font scales
  EXPECT_EQ(f.btnYes->font.height, forms::mul_div(own_font_height("btnYes"), 22, 18));
  EXPECT_EQ(f.Caption->font.height, -20);  // follows the window font, scaled once only
  const forms::Size title = t.platform.text_size(f.Title->font, f.Title->caption);
  EXPECT_EQ((forms::Size{f.Title->bounds.width, f.Title->bounds.height}), title) << "fitted again to its text";
  const forms::WindowSettings& w = testing_support::test_form_description().window.window;
  EXPECT_EQ(t.platform.style.outer, (forms::Size{w.outer_width, w.outer_height}));
  EXPECT_EQ(t.window().client, forms::client_for_outer(t.platform.style.outer, w.border));
  // The No button's right edge now lies beyond the client area: a bar shows.
  ASSERT_GT(f.btnNo->bounds.right(), t.window().client.width);
  EXPECT_TRUE(f.scroll_layout().horizontal.shown);
}

TEST(Density, At96AFaceMeasuring19RescalesEveryControl) {
  testing_support::TestApplication t(96, dejavu_like);
  ASSERT_TRUE(t.opened.ok());
  EXPECT_EQ(t.window().font.height, -16);
  EXPECT_EQ(t.form->btnNo->bounds, forms::scale_rect(stored("btnNo"), 19, 18));
}

TEST(Density, AFaceWithUnusableMetricsScalesNothing) {
  // No face opened (0), or metrics no working face has for a 16-px character.
  for (int line : {0, -5, 1, 7, 65, 1000}) {
    testing_support::TestApplication t(96, [line](const forms::Font&) { return line; });
    ASSERT_TRUE(t.opened.ok());
    EXPECT_EQ(t.form->btnNo->bounds, stored("btnNo")) << "line height " << line;
    EXPECT_EQ(t.form->Title->font.height, own_font_height("Title")) << "line height " << line;
  }
  // The usable extremes still scale.
  for (int line : {8, 64}) {
    testing_support::TestApplication t(96, [line](const forms::Font& f) { return f.pixel_size() == 16 ? line : 0; });
    EXPECT_EQ(t.form->btnNo->bounds, forms::scale_rect(stored("btnNo"), line, 18)) << "line height " << line;
  }
}

}  // namespace
