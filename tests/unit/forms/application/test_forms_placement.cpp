// Pure layout functions of the forms runtime used by zembrilo: centring, the
// application title, and density scaling.
#include <gtest/gtest.h>

#include "forms/application/app_title.h"
#include "forms/application/centring.h"
#include "forms/application/density.h"
#include "tests/unit/fakeerror/zembrilo_dialog.h"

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
  testing_support::ZembriloDialog d;
  d.platform.screen = {640, 480};
  d.form->show();
  EXPECT_EQ(d.platform.moved_to, (forms::Point{62, 136}));
  d.platform.moved_to = {-1, -1};
  d.form->show();  // the rule is cleared after the first showing
  EXPECT_EQ(d.platform.moved_to, (forms::Point{-1, -1}));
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

TEST(Density, At96WithDesignTextHeightNothingChanges) {
  testing_support::ZembriloDialog d(96, liberation_like);
  ASSERT_TRUE(d.created.ok());
  EXPECT_EQ(d.window().font.height, -16);
  EXPECT_EQ(d.form->btnNao->bounds, (forms::Rect{284, 129, 75, 40}));
  EXPECT_EQ(d.form->Label3->font.height, -11);
}

TEST(Density, At120ControlsAndOwnFontsGrowWhileTheWindowKeepsItsSize) {
  testing_support::ZembriloDialog d(120, liberation_like);
  ASSERT_TRUE(d.created.ok());
  TForm1& f = *d.form;
  EXPECT_EQ(d.window().font.height, -20);
  // A line of -20 measures 22 against the design 18: everything scales by 22/18.
  EXPECT_EQ(f.btnSim->bounds, forms::scale_rect({156, 129, 75, 40}, 22, 18));
  EXPECT_EQ(f.Image1->bounds, forms::scale_rect({0, 16, 49, 57}, 22, 18));
  EXPECT_EQ(f.Label3->font.height, forms::mul_div(-11, 22, 18));  // its own font scales
  EXPECT_EQ(f.Label1->font.height, forms::mul_div(-16, 22, 18));
  EXPECT_EQ(f.btnSim->font.height, forms::mul_div(-16, 22, 18));
  EXPECT_EQ(f.Label2->font.height, -20);  // follows the window font, scaled once only
  EXPECT_EQ(d.window().client, (forms::Size{507, 181}));
  EXPECT_EQ(d.platform.style.outer, (forms::Size{515, 208}));
  // The buttons' bottom edge now lies below the client area: a vertical bar shows.
  EXPECT_TRUE(f.scroll_layout().vertical.shown);
}

TEST(Density, At96AFaceMeasuring19RescalesEveryControl) {
  testing_support::ZembriloDialog d(96, dejavu_like);
  ASSERT_TRUE(d.created.ok());
  EXPECT_EQ(d.window().font.height, -16);
  EXPECT_EQ(d.form->btnNao->bounds, forms::scale_rect({284, 129, 75, 40}, 19, 18));
}

}  // namespace
