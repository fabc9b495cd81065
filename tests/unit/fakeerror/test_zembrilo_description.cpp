// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// zembrilo's dialog as the program builds it from its own resources: what its
// description must hold for the dialog to work, checked on the built window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakeerror/tform1.h"
#include "forms/application/bitmap_button.h"
#include "forms/application/centring.h"
#include "tests/unit/fakeerror/zembrilo_dialog.h"

namespace {

// Read from the description itself, so the checks against it follow a change in the stored form
// instead of repeating its numbers.
const forms::WindowSettings& stored_window() { return fakeerror::tform1_description().window.window; }

TEST(ZembriloDialog, BuildsFromItsResourcesWithEveryMemberAndNoMediaError) {
  testing_support::ZembriloDialog d;
  ASSERT_TRUE(d.created.ok()) << d.created.error();
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(d.media_errors.empty()) << d.media_errors.front();
  TForm1& f = *d.form;
  const std::pair<const forms::Control*, const char*> members[] = {
      {f.btnSim, "btnSim"}, {f.btnNao, "btnNao"}, {f.Label1, "Label1"}, {f.Label2, "Label2"},
      {f.Label3, "Label3"}, {f.Image1, "Image1"}, {f.Label4, "Label4"}};
  for (const auto& [member, name] : members) {
    // An ASSERT, since the next line reads through the pointer. Comparing the name as well catches
    // two members bound to each other's controls.
    ASSERT_NE(member, nullptr) << name;
    EXPECT_EQ(member->name, name);
  }
  EXPECT_EQ(d.app.main_form(), d.form);
}

TEST(ZembriloDialog, EveryControlLiesInsideTheClientAreaAtTheDesignSize) {
  testing_support::ZembriloDialog d;
  ASSERT_TRUE(d.created.ok());
  const forms::Rect client{0, 0, d.window().client.width, d.window().client.height};
  // Clipping to the client area leaves a rectangle unchanged only if it lies wholly inside:
  // btnNao, {284, 129, 75, 40}, ends at 359 and 169, within 507 by 181.
  for (const auto& c : d.window().controls)
    EXPECT_EQ(forms::intersect(d.window().client_rect(*c), client), d.window().client_rect(*c)) << c->name;
  EXPECT_FALSE(d.form->scroll_layout().horizontal.shown);
  EXPECT_FALSE(d.form->scroll_layout().vertical.shown);
}

// Builds the application by hand because ZembriloDialog opens it in its constructor, and the path
// must be set before open().
TEST(ZembriloDialog, OpensAsStoredUnderTheApplicationTitleAndIcon) {
  testing_support::FakePlatform platform;
  platform.path = "/opt/ZEMBRILO.EXE";
  std::vector<std::string> errors;
  forms::Application app(fakeerror::zembrilo_resources());
  TForm1* form = nullptr;
  app.create_form(form);
  ASSERT_TRUE(app.open(platform, errors).ok());
  const forms::WindowStyle& s = platform.style;
  EXPECT_EQ(s.title, stored_window().caption);
  // Derived from the program's path: /opt/ZEMBRILO.EXE loses its directory and extension, and only
  // the first letter stays a capital.
  EXPECT_EQ(s.application_title, "Zembrilo");
  EXPECT_EQ(s.border, stored_window().border);
  EXPECT_EQ(s.border_icons, stored_window().border_icons);
  EXPECT_EQ(s.outer, (forms::Size{stored_window().outer_width, stored_window().outer_height}));
  EXPECT_EQ(s.client, (forms::Size{507, 181})) << "the classic sizeable frame and caption bar around it";
  ASSERT_NE(s.application_icon, nullptr);
  ASSERT_EQ(s.application_icon->images.size(), 1u);
  EXPECT_EQ(s.application_icon->images[0].width, 32);
  EXPECT_EQ(s.icon, nullptr);  // the window has none of its own
}

TEST(ZembriloDialog, YesIsTheDefaultAndEndsTheProgramNoIsTheCancelAndDoesNot) {
  struct Case {
    forms::KeyEvent key;
    // What the clicked button leaves in modal_result. It is recorded for No as well, though that
    // button does not end the program.
    int result;
    int quits;
  };
  const Case cases[] = {
      {{forms::Key::enter, 0, 0}, forms::mr_yes, 1},
      {{forms::Key::letter, 'S', forms::alt_key}, forms::mr_yes, 1},
      {{forms::Key::escape, 0, 0}, forms::mr_no, 0},
      {{forms::Key::letter, 'N', 0}, forms::mr_no, 0},
  };
  for (const Case& c : cases) {
    // Each key gets a new dialog, because the result, the quit count and the focus would carry
    // over from one case to the next.
    testing_support::ZembriloDialog d;
    d.form->show();
    EXPECT_EQ(d.window().focus, d.form->btnSim) << "the focus starts on Sim";
    d.form->host().key_down(c.key);
    EXPECT_EQ(d.form->modal_result, c.result) << static_cast<int>(c.key.key) << c.key.letter;
    EXPECT_EQ(d.platform.quits, c.quits) << static_cast<int>(c.key.key) << c.key.letter;
    if (c.quits > 0) {
      EXPECT_EQ(d.platform.exit_code, 0);
    }
  }
}

TEST(ZembriloDialog, ButtonsCarryTransparentGlyphsAndTheSignIsOpaque) {
  testing_support::ZembriloDialog d;
  ASSERT_TRUE(d.created.ok());
  for (const forms::Control* b : {d.form->btnSim, d.form->btnNao}) {
    ASSERT_EQ(b->picture.width, 18) << b->name;
    ASSERT_EQ(b->picture.height, 18);
    // Alpha is the top byte of a pixel. Rows count from the top, so in an 18 by 18 glyph (0, 17)
    // is the bottom-left corner; the size checks above keep it in range.
    EXPECT_EQ(b->picture.at(0, 17) >> 24, 0u) << "bottom-left colour is transparent";
    int opaque = 0;
    // Adds 1 for a fully opaque pixel and 0 for any other. More than 20 of the 324 must be opaque,
    // so a glyph that came out wholly transparent fails.
    for (std::uint32_t p : b->picture.pixels) opaque += (p >> 24) == 255;
    EXPECT_GT(opaque, 20) << "the glyph itself is drawn";
  }
  const forms::Image& sign = d.form->Image1->picture;
  ASSERT_FALSE(sign.empty());
  for (std::uint32_t p : sign.pixels) ASSERT_EQ(p >> 24, 255u) << "the warning sign is drawn opaque";
  EXPECT_EQ(sign.at(0, 0), forms::rgb(192, 192, 192)) << "on the dialog's grey";
  // Pure yellow must occur somewhere, since a plain grey field would pass the other checks on the
  // sign.
  EXPECT_NE(std::count(sign.pixels.begin(), sign.pixels.end(), forms::rgb(255, 255, 0)), 0);
}

// Opens an application whose single stored form is the given description, using the program's own
// media readers so that a failure comes from the description. The resource holds a pointer to it,
// so it must live through the call, as the temporaries passed by the test below do. The
// application and platform are gone on return; only the status comes back.
forms::Status read_tform1_from(const forms::FormDescription& description) {
  testing_support::FakePlatform platform;
  std::vector<std::string> errors;
  const forms::FormResource stored[] = {{"TFORM1", &description}};
  forms::Application app({stored, fakeerror::media_readers(), {}, {}});
  TForm1* f = nullptr;
  app.create_form(f);
  return app.open(platform, errors);
}

TEST(ZembriloDialog, MissingMemberOrHandlerFailsTheReadByName) {
  const auto& real = fakeerror::tform1_description();
  const auto& controls = real.window.controls;
  // Filled with copies of the records, so the shared description stays whole for the other tests.
  std::vector<forms::ControlRecord> without_nao;
  std::copy_if(controls.begin(), controls.end(), std::back_inserter(without_nao),
               [](const forms::ControlRecord& r) { return r.name != "btnNao"; });
  const forms::Status missing_member = read_tform1_from({{real.window.window, without_nao}, real.form});
  ASSERT_FALSE(missing_member.ok());
  EXPECT_NE(missing_member.error().find("btnNao"), std::string::npos) << missing_member.error();

  // Static, so the array outlives the records that are given it.
  static const forms::EventBinding unknown[] = {{"OnClick", "btnTalvezClick"}};
  std::vector<forms::ControlRecord> bad_handler(controls.begin(), controls.end());
  // Only btnSim's events change and every control is still there, so the read has to fail on the
  // handler's name and not on a missing member.
  for (forms::ControlRecord& r : bad_handler)
    if (r.name == "btnSim") r.events = unknown;
  const forms::Status missing_handler = read_tform1_from({{real.window.window, bad_handler}, real.form});
  ASSERT_FALSE(missing_handler.ok());
  EXPECT_NE(missing_handler.error().find("btnTalvezClick"), std::string::npos) << missing_handler.error();
}

}  // namespace
