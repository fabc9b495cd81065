// Form1 as built from its description: layout, routing, handler binding, the
// link border, the About message and which photograph plays which sound.
#include <gtest/gtest.h>

#include <set>

#include "cowsounds/form1.h"
#include "cowsounds/handlers.h"
#include "cowsounds/media.h"
#include "forms/host/form_host.h"
#include "tests/support/fake_platform.h"

namespace {

using forms::Control;
using forms::Rect;
using testing_support::FakePlatform;

// Records which stored object data each default action came from.
struct PlayLog {
  std::vector<const std::uint8_t*> played;
};

class RecordingObject : public forms::EmbeddedObject {
 public:
  RecordingObject(PlayLog& log, const std::uint8_t* data) : log_(log), data_(data) {}
  forms::Status default_action(forms::Platform&) override {
    log_.played.push_back(data_);
    return forms::Status::success();
  }

 private:
  PlayLog& log_;
  const std::uint8_t* data_;
};

struct Form1Fixture : ::testing::Test {
  FakePlatform platform;
  PlayLog log;
  forms::ObjectServers servers{
      {"SoundRec", [this](std::span<const std::uint8_t> data) -> forms::Result<std::unique_ptr<forms::EmbeddedObject>> {
         return std::unique_ptr<forms::EmbeddedObject>(std::make_unique<RecordingObject>(log, data.data()));
       }}};
  std::unique_ptr<forms::Window> window;
  std::unique_ptr<forms::FormHost> host;
  std::vector<std::string> bound;

  void SetUp() override {
    auto built = forms::build_window(cowsounds::form1_description(), {&platform, nullptr, nullptr, &servers});
    ASSERT_TRUE(built.ok()) << built.error();
    window = std::move(built).value();
    host = std::make_unique<forms::FormHost>(platform, *window);
    bound = forms::bind_by_convention(*window, cowsounds::form1_handlers(*host));
  }
  std::string receiver(forms::Point p) const {
    const Control* c = window->control_at(p);
    return c ? std::string(c->name) : "Form";
  }
  bool link_border_on() const { return window->find("Label5")->border == forms::BorderStyle::fixed_single; }
  void move(forms::Point p) { host->mouse_move(p, 0, 0); }
  void click(forms::Point p) {
    host->mouse_down(p, forms::left_button, 0);
    host->mouse_up(p, forms::left_button, 0);
  }
};

TEST_F(Form1Fixture, ControlsStandWhereTheDescriptionPutsThem) {
  EXPECT_EQ(window->title, "Quorvana!!!");
  EXPECT_EQ(window->client, (forms::Size{473, 294}));
  const std::pair<const char*, Rect> expected[] = {
      {"Frame2", {256, 24, 209, 249}}, {"Picture2", {264, 40, 193, 185}}, {"Label3", {272, 232, 161, 33}},
      {"Frame1", {24, 24, 209, 249}},  {"Picture1", {32, 40, 193, 185}},  {"Label2", {32, 232, 166, 29}},
      {"OLE2", {432, 272, 41, 17}},    {"OLE1", {392, 272, 41, 17}},
  };
  for (const auto& [name, rect] : expected) EXPECT_EQ(window->client_rect(*window->find(name)), rect) << name;
  // Fit-to-text labels keep their left and top and take their text's size.
  const std::pair<const char*, forms::Point> labels[] = {
      {"Label5", {432, 280}}, {"Label4", {16, 0}}, {"Label1", {0, 280}}};
  for (const auto& [name, at] : labels) {
    const Control& c = *window->find(name);
    EXPECT_EQ((forms::Point{window->client_rect(c).x, window->client_rect(c).y}), at) << name;
    EXPECT_EQ(c.bounds.width, platform.text_size(c.font, c.caption).width) << name;
  }
}

TEST_F(Form1Fixture, DescriptionKeepsItsOwnRules) {
  std::set<std::string_view> names;
  std::set<int> numbers, tabs;
  for (const auto& c : window->controls) {
    names.insert(c->name);
    numbers.insert(c->number);
    tabs.insert(c->tab_index);
    EXPECT_EQ(c->border, forms::BorderStyle::none) << c->name;
  }
  EXPECT_EQ(names.size(), 11u);
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(tabs, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(window->find("Label5")->number, 1);
  EXPECT_TRUE(window->find("OLE1")->hidden && window->find("OLE2")->hidden);
  EXPECT_EQ(window->find("Label4")->text_color, forms::rgb(128, 0, 0));
  EXPECT_EQ(window->find("Label4")->font, forms::font_in_points("MS Sans Serif", 12, 700));
}

TEST_F(Form1Fixture, MouseGoesToTheTopmostShownControl) {
  const std::pair<forms::Point, const char*> cases[] = {
      {{433, 281}, "Label5"},  // the link, although the hidden OLE2 covers it
      {{470, 275}, "Form"},    // hidden OLE2 outside the link: bare surface
      {{400, 275}, "Form"},    // hidden OLE1
      {{440, 273}, "Form"},    // the 7-px gap between Frame2 and the link
      {{440, 293}, "Form"},    // the 1-px margin below the link
      {{440, 272}, "Frame2"},  // Frame2's last row
      {{100, 100}, "Picture1"}, {{300, 100}, "Picture2"}, {{40, 235}, "Label2"}, {{280, 235}, "Label3"},
      {{26, 30}, "Frame1"},     {{20, 5}, "Label4"},      {{5, 285}, "Label1"},  {{5, 100}, "Form"},
  };
  for (const auto& [p, name] : cases) EXPECT_EQ(receiver(p), name) << p.x << "," << p.y;
}

TEST_F(Form1Fixture, ExactlyFiveHandlersBind) {
  EXPECT_EQ(std::set<std::string>(bound.begin(), bound.end()),
            (std::set<std::string>{"Form_MouseMove", "Label5_MouseMove", "Label5_Click", "Picture1_Click",
                                   "Picture2_Click"}));
  // Clicks anywhere else run nothing.
  for (forms::Point p : {forms::Point{26, 30}, {40, 235}, {280, 235}, {20, 5}, {5, 285}, {5, 100}}) click(p);
  EXPECT_TRUE(platform.log.empty());
}

TEST_F(Form1Fixture, LinkBorderFollowsMovesOverLinkAndBareSurfaceOnly) {
  const forms::Point link{433, 281}, bare{300, 285}, frame2{440, 272}, bottom_margin{440, 293}, title{20, 5},
      picture{100, 100}, hidden_ole{470, 275};
  struct Case {
    const char* what;
    std::vector<forms::Point> moves;
    bool on;
  };
  const Case cases[] = {
      {"starts off", {}, false},
      {"on over the link", {link}, true},
      {"off over bare surface", {link, bare}, false},
      {"straight from the link onto Frame2 stays on", {link, frame2}, true},
      {"the 1-px bottom margin turns it off", {link, bottom_margin}, false},
      {"title, photograph leave it", {link, title, picture}, true},
      {"hidden object container counts as bare", {link, hidden_ole}, false},
      {"repeated moves keep it on", {link, link, link}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    for (auto p : c.moves) move(p);
    EXPECT_EQ(link_border_on(), c.on) << c.what;
  }
}

TEST_F(Form1Fixture, BorderChangeRedrawsOnlyTheLink) {
  move({433, 281});
  ASSERT_EQ(platform.invalidated.size(), 1u);
  EXPECT_EQ(platform.invalidated[0], window->client_rect(*window->find("Label5")));
}

TEST_F(Form1Fixture, AboutShowsNineLinesInAnInformationBox) {
  click({433, 281});
  ASSERT_EQ(platform.boxes.size(), 1u);
  const std::string expected =
      std::string("Quorvana\r\rDesenvolvido por:\rTessarino\rOrlendo\r\rMais Informa\xC3\xA7\xC3\xB5") +
      "es:\r\rE-mail: " + QUORVANA_CONTACT_EMAIL;
  EXPECT_EQ(platform.boxes[0].text, expected);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\r'), 8);
  EXPECT_EQ(platform.boxes[0].style, 64);
  EXPECT_EQ(platform.boxes[0].title, "Sobre...");
  click({433, 281});
  EXPECT_EQ(platform.boxes.size(), 2u);
  EXPECT_EQ(platform.boxes[1].text, expected);
}

TEST_F(Form1Fixture, EachPhotographAsksItsOwnContainer) {
  const auto& media = cowsounds::stored_media();
  ASSERT_NE(media.ole1.data(), media.ole2.data());
  click({100, 100});
  click({300, 100});
  click({300, 100});
  EXPECT_EQ(log.played, (std::vector<const std::uint8_t*>{media.ole1.data(), media.ole2.data(), media.ole2.data()}));
}

TEST_F(Form1Fixture, FailedSoundEndsTheProgramAfterAnErrorBox) {
  window->find("OLE1")->object.reset();
  window->find("OLE1")->object_error = "no sound device";
  click({100, 100});
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_NE(platform.boxes[0].text.find("no sound device"), std::string::npos);
  EXPECT_EQ(platform.boxes[0].style, forms::mb_icon_error);
  EXPECT_EQ(platform.exit_code, 1);
  // Nothing runs after the failure.
  click({433, 281});
  EXPECT_EQ(platform.boxes.size(), 1u);
}

}  // namespace
