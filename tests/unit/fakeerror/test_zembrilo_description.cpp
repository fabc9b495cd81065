// TForm1's stored description read as data, and what reading it builds:
// members filled by name, handlers bound by name, glyphs and the opaque
// warning sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakeerror/tform1.h"
#include "forms/application/bitmap_button.h"
#include "forms/classic/controls.h"
#include "tests/unit/fakeerror/zembrilo_dialog.h"

namespace {

using forms::Font;

struct ExpectedControl {
  const char* name;
  const forms::ControlClass* kind;
  forms::Rect rect;
  std::string caption;
  bool own_font;
  Font font;  // when own_font
  int tab_index;
};

const Font kArial16{"Arial", -16, 400};

const ExpectedControl kExpected[] = {
    {"Label1",
     &forms::label_class,
     {56, 16, 401, 18},
     "Um erro ocorreu em seu sistema. A prov\xC3\xA1vel causa \xC3\xA9 que ",
     true,
     kArial16,
     -1},
    {"Label2",
     &forms::label_class,
     {87, 45, 339, 18},
     "voc\xC3\xAA possui um p\xC3\xAAnis pequeno. Voc\xC3\xAA possui um ",
     false,
     {},
     -1},
    {"Label3", &forms::label_class, {198, 77, 26, 14}, "p\xC3\xAAnis", true, Font{"Arial", -11, 400}, -1},
    {"Image1", &forms::picture_class, {0, 16, 49, 57}, "", false, {}, -1},
    {"Label4", &forms::label_class, {235, 73, 74, 18}, "pequeno ?", false, {}, -1},
    {"btnSim", &forms::yes_button_class, {156, 129, 75, 40}, "&Sim", true, Font{"Arial", -16, 700}, 0},
    {"btnNao", &forms::no_button_class, {284, 129, 75, 40}, "&N\xC3\xA3o", true, Font{"Arial", -16, 700}, 1},
};

TEST(ZembriloDescription, WindowSettingsAsStored) {
  const forms::WindowSettings& w = fakeerror::tform1_description().window.window;
  const forms::FormSettings& f = fakeerror::tform1_description().form;
  EXPECT_EQ(w.name, "Form1");
  EXPECT_EQ(w.caption, "Erro do sistema");
  EXPECT_EQ(w.units, forms::Units::pixels);
  EXPECT_EQ(w.outer_width, 515);
  EXPECT_EQ(w.outer_height, 208);
  EXPECT_EQ(w.left, 200);
  EXPECT_EQ(w.top, 108);
  EXPECT_EQ(w.border, forms::Border::sizeable);
  EXPECT_FALSE(w.border_icons);
  EXPECT_EQ(w.placement, forms::Placement::centred);
  EXPECT_EQ(w.font, kArial16);
  EXPECT_TRUE(f.auto_scroll);
  EXPECT_TRUE(f.density_scaled);
  EXPECT_EQ(f.design_dpi, 96);
  EXPECT_EQ(f.design_text_height, 18);
}

TEST(ZembriloDescription, SevenControlsInCreationOrderWithExactTextsAndFonts) {
  const auto& controls = fakeerror::tform1_description().window.controls;
  ASSERT_EQ(controls.size(), std::size(kExpected));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const forms::ControlRecord& r = controls[i];
    const ExpectedControl& e = kExpected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(r.name, e.name);
    EXPECT_EQ(r.kind, e.kind);
    EXPECT_EQ((forms::Rect{r.left, r.top, r.width, r.height}), e.rect);
    EXPECT_EQ(std::string(r.caption), e.caption);  // byte for byte, trailing blanks included
    EXPECT_EQ(r.font.has_value(), e.own_font);
    if (e.own_font && r.font) {
      EXPECT_EQ(*r.font, e.font);
    }
    EXPECT_EQ(r.tab_index, e.tab_index);
  }
  EXPECT_FALSE(controls[3].picture.empty());
}

TEST(ZembriloDescription, HandlersNamedPerEvent) {
  const auto& controls = fakeerror::tform1_description().window.controls;
  ASSERT_EQ(controls[5].events.size(), 1u);
  EXPECT_EQ(controls[5].events[0].event, "OnClick");
  EXPECT_EQ(controls[5].events[0].handler, "btnSimClick");
  ASSERT_EQ(controls[6].events.size(), 1u);
  EXPECT_EQ(controls[6].events[0].event, "OnMouseMove");
  EXPECT_EQ(controls[6].events[0].handler, "btnNaoMouseMove");
  for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(controls[i].events.empty()) << controls[i].name;
}

TEST(ZembriloForm, ReadingFillsMembersByNameAndBindsHandlers) {
  testing_support::ZembriloDialog d;
  ASSERT_TRUE(d.created.ok()) << d.created.error();
  TForm1& f = *d.form;
  const forms::Control* members[] = {f.btnSim, f.btnNao, f.Label1, f.Label2, f.Label3, f.Image1, f.Label4};
  const char* names[] = {"btnSim", "btnNao", "Label1", "Label2", "Label3", "Image1", "Label4"};
  for (std::size_t i = 0; i < std::size(members); ++i) {
    ASSERT_NE(members[i], nullptr) << names[i];
    EXPECT_EQ(members[i]->name, names[i]);
  }
  EXPECT_TRUE(f.btnSim->on_click);
  EXPECT_TRUE(f.btnNao->on_mouse_move);
  EXPECT_FALSE(f.btnSim->on_mouse_move);
  EXPECT_EQ(d.app.main_form(), d.form);
  // Label2 and Label4 follow the window's font; the buttons keep their own bold one.
  EXPECT_EQ(f.Label2->font, kArial16);
  EXPECT_TRUE(f.btnNao->font.bold());
}

TEST(ZembriloForm, OpensSizeableWithoutBorderIconsUnderTheApplicationTitle) {
  testing_support::ZembriloDialog d;
  d.platform.path = "/opt/ZEMBRILO.EXE";
  d.app.initialize(fakeerror::zembrilo_resources());
  TForm1* again = nullptr;
  ASSERT_TRUE(d.app.create_form(again).ok());
  const forms::WindowStyle& s = d.platform.style;
  EXPECT_EQ(s.title, "Erro do sistema");
  EXPECT_EQ(s.application_title, "Zembrilo");
  EXPECT_EQ(s.border, forms::Border::sizeable);
  EXPECT_FALSE(s.border_icons);
  EXPECT_EQ(s.client, (forms::Size{507, 181}));
  EXPECT_EQ(s.outer, (forms::Size{515, 208}));
  ASSERT_NE(s.application_icon, nullptr);
  ASSERT_EQ(s.application_icon->images.size(), 1u);
  EXPECT_EQ(s.application_icon->images[0].width, 32);
  EXPECT_EQ(s.icon, nullptr);  // the window has none of its own
}

TEST(ZembriloForm, ButtonsCarryTransparentGlyphsAndTheSignIsOpaque) {
  testing_support::ZembriloDialog d;
  ASSERT_TRUE(d.created.ok());
  for (const forms::Control* b : {d.form->btnSim, d.form->btnNao}) {
    ASSERT_EQ(b->picture.width, 18) << b->name;
    ASSERT_EQ(b->picture.height, 18);
    EXPECT_EQ(b->picture.at(0, 17) >> 24, 0u) << "bottom-left colour is transparent";
    int opaque = 0;
    for (std::uint32_t p : b->picture.pixels) opaque += (p >> 24) == 255;
    EXPECT_GT(opaque, 20) << "the glyph itself is drawn";
  }
  const forms::Image& sign = d.form->Image1->picture;
  ASSERT_EQ(sign.width, 43);
  ASSERT_EQ(sign.height, 40);
  for (std::uint32_t p : sign.pixels) ASSERT_EQ(p >> 24, 255u) << "the warning sign is drawn opaque";
  for (int y = 34; y < 40; ++y)
    for (int x = 0; x < 43; ++x) ASSERT_EQ(sign.at(x, y), forms::rgb(192, 192, 192)) << x << "," << y;
  EXPECT_EQ(sign.at(0, 0), forms::rgb(192, 192, 192));
  EXPECT_NE(std::count(sign.pixels.begin(), sign.pixels.end(), forms::rgb(255, 255, 0)), 0);
}

forms::Status read_tform1_from(const forms::FormDescription& description) {
  testing_support::FakePlatform platform;
  forms::Application app(platform);
  const forms::FormResource stored[] = {{"TFORM1", &description}};
  app.initialize({stored, {}, {}});
  TForm1* f = nullptr;
  return app.create_form(f);
}

TEST(ZembriloForm, MissingMemberOrHandlerFailsTheReadByName) {
  const auto& real = fakeerror::tform1_description();
  std::vector<forms::ControlRecord> without_nao(real.window.controls.begin(), real.window.controls.end() - 1);
  const forms::Status missing_member = read_tform1_from({{real.window.window, without_nao}, real.form});
  ASSERT_FALSE(missing_member.ok());
  EXPECT_NE(missing_member.error().find("btnNao"), std::string::npos) << missing_member.error();

  static const forms::EventBinding unknown[] = {{"OnClick", "btnTalvezClick"}};
  std::vector<forms::ControlRecord> bad_handler(real.window.controls.begin(), real.window.controls.end());
  bad_handler[5].events = unknown;
  const forms::Status missing_handler = read_tform1_from({{real.window.window, bad_handler}, real.form});
  ASSERT_FALSE(missing_handler.ok());
  EXPECT_NE(missing_handler.error().find("btnTalvezClick"), std::string::npos) << missing_handler.error();
}

}  // namespace
