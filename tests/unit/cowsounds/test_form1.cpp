// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Form1 as built from its description: layout, routing, handler binding, the
// link border, the About message and which photograph plays which sound.
#include <gtest/gtest.h>

#include <set>

#include "cowsounds/form1.h"
#include "cowsounds/handlers.h"
#include "cowsounds/media.h"
#include "cowsounds/sound_rec.h"
#include "forms/classic/controls.h"
#include "forms/host/form_host.h"
#include "tests/support/fake_platform.h"

namespace {

using forms::Control;
using forms::Rect;
using testing_support::FakePlatform;

// Records which stored object data each default action came from.
struct PlayLog {
  // Addresses, not copies: two containers are told apart by where their data is stored, even if
  // the bytes were the same.
  std::vector<const std::uint8_t*> played;
};

// Stands in for a sound object: running it notes the address of the data it was made from and
// plays nothing. It never reads through that pointer, and it holds a reference to the log, which
// must outlive it.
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

// Form1 on a fake platform, driven through the same host calls as real mouse input. The order of
// the members matters: host refers to window, and the window's objects refer to log, so host and
// window are declared last and destroyed first. The server lambda captures this, which ties it to
// the fixture's lifetime.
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

  // Builds the window with the recording server, then the host on that window, then binds the
  // handlers, which need the host. A failed build is a fatal failure here, so the test body does
  // not run with a null window. A test may call it again to get a fresh window.
  void SetUp() override {
    auto built = forms::build_window(cowsounds::form1_description(), {&platform, nullptr, nullptr, &servers});
    ASSERT_TRUE(built.ok()) << built.error();
    window = std::move(built).value();
    host = std::make_unique<forms::FormHost>(platform, *window);
    // Keeps the names of the handlers that found a control or the form, for the test that lists
    // them.
    bound = forms::bind_by_convention(*window, cowsounds::form1_handlers(*host));
  }
  // Names the control that gets the mouse at a point; where control_at finds none, the window
  // itself does, written "Form" as in its handlers' names.
  std::string receiver(forms::Point p) const {
    const Control* c = window->control_at(p);
    return c ? std::string(c->name) : "Form";
  }
  // The name must exist, as the result of find is dereferenced without a check.
  Rect rect(std::string_view name) const { return window->client_rect(*window->find(name)); }
  // A point `dx`, `dy` from a control's top-left corner (negative: from its bottom-right).
  forms::Point at(std::string_view name, int dx = 1, int dy = 1) const {
    // right() and bottom() are the first column and row past the control, so -1 is its last one.
    // Zero counts from the top left.
    const Rect r = rect(name);
    return {dx >= 0 ? r.x + dx : r.right() + dx, dy >= 0 ? r.y + dy : r.bottom() + dy};
  }
  // Works only for a label: label_state gives null for other kinds, and the result is
  // dereferenced.
  bool link_border_on() const {
    return forms::label_state(*window->find("Label5"))->border == forms::BorderStyle::fixed_single;
  }
  void move(forms::Point p) { host->mouse_move(p, 0, 0); }
  // Press and release at one point with the left button, passed through the host, so routing and
  // capture take part as in a real click.
  void click(forms::Point p) {
    host->mouse_down(p, forms::left_button, 0);
    host->mouse_up(p, forms::left_button, 0);
  }
};

// Works out each place from the description independently of the layout code. Position is compared
// in client pixels and size from the control's own bounds, because a fit-to-text label ignores its
// stored size and is measured with its font instead.
TEST_F(Form1Fixture, ControlsStandWhereTheDescriptionPutsThem) {
  const forms::WindowDescription& d = cowsounds::form1_description();
  // 1440 twips make an inch, so at 96 pixels an inch there are 15 to a pixel. The integer division
  // drops any remainder: 100 twips give 6 pixels.
  const auto px = [](int twips) { return twips / 15; };
  EXPECT_EQ(window->title, d.window.caption);
  EXPECT_EQ(window->client, (forms::Size{px(d.window.client_width), px(d.window.client_height)}));
  for (const forms::ControlRecord& r : d.controls) {
    SCOPED_TRACE(std::string(r.name));
    Rect expected{px(r.left), px(r.top), px(r.width), px(r.height)};
    if (!r.container.empty()) {
      const Rect frame = rect(r.container);
      // A contained control is stored relative to its frame, so the frame's client position is
      // added. One level is enough here, as rect() already gives the frame's place in the window.
      expected = expected.offset(frame.x, frame.y);
    }
    const Control& c = *window->find(r.name);
    EXPECT_EQ((forms::Point{rect(r.name).x, rect(r.name).y}), (forms::Point{expected.x, expected.y}));
    // Fit-to-text labels take their text's size.
    const forms::Size size =
        r.fit_to_text ? platform.text_size(c.font, c.caption) : forms::Size{expected.width, expected.height};
    EXPECT_EQ((forms::Size{c.bounds.width, c.bounds.height}), size);
  }
}

// The sets drop repeats, so a name, number or tab index used twice would leave a gap and fail the
// comparison. It also pins that no label starts with a border, which the link border tests build
// on.
TEST_F(Form1Fixture, DescriptionKeepsItsOwnRules) {
  std::set<std::string_view> names;
  std::set<int> numbers, tabs;
  for (const auto& c : window->controls) {
    names.insert(c->name);
    numbers.insert(c->number);
    tabs.insert(c->tab_index);
    if (const forms::LabelState* label = forms::label_state(*c)) {
      EXPECT_EQ(label->border, forms::BorderStyle::none) << c->name;
    }
  }
  EXPECT_EQ(names.size(), 11u);
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(tabs, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(window->find("Label5")->number, 1);
  // Both containers are hidden, so they take no mouse input; the photographs are what the user
  // clicks.
  EXPECT_TRUE(window->find("OLE1")->hidden && window->find("OLE2")->hidden);
  EXPECT_EQ(window->find("Label4")->text_color, forms::rgb(128, 0, 0));
  EXPECT_EQ(window->find("Label4")->font, forms::font_in_points("MS Sans Serif", 12, 700));
}

TEST_F(Form1Fixture, MouseGoesToTheTopmostShownControl) {
  // The points are worked out from these rectangles, not written as numbers, so they follow the
  // layout if the description moves.
  const Rect link = rect("Label5"), frame2 = rect("Frame2"), ole2 = rect("OLE2");
  const std::pair<forms::Point, const char*> cases[] = {
      {at("Label5"), "Label5"},                       // the link, although the hidden OLE2 covers it
      {{ole2.x + 3, link.y - 2}, "Form"},             // hidden OLE2 outside the link: bare surface
      {at("OLE1", 5, 3), "Form"},                     // hidden OLE1
      {{link.x + 8, frame2.bottom()}, "Form"},        // the gap between Frame2 and the link
      {{link.x + 8, link.bottom()}, "Form"},          // the margin below the link
      {{link.x + 8, frame2.bottom() - 1}, "Frame2"},  // Frame2's last row
      {at("Picture1", 60, 60), "Picture1"},
      {at("Picture2", 60, 60), "Picture2"},
      {at("Label2", 8, 3), "Label2"},
      {at("Label3", 8, 3), "Label3"},
      {at("Frame1", 2, 6), "Frame1"},
      {at("Label4", 4, 5), "Label4"},
      {at("Label1", 5, 5), "Label1"},
      {{5, rect("Frame1").y + 76}, "Form"},
  };
  // This and the next check guard the table: without a row below the link, or with OLE2 starting
  // lower, the cases named for those places would get "Form" for another reason.
  ASSERT_LT(link.bottom(), window->client.height) << "a margin below the link";
  ASSERT_GE(link.y - 2, ole2.y) << "OLE2 reaches above the link";
  for (const auto& [p, name] : cases) EXPECT_EQ(receiver(p), name) << p.x << "," << p.y;
}

// Compared as sets, so the order of binding does not matter, but an extra handler fails as much as
// an absent one. OLE1 and OLE2 have none of their own.
TEST_F(Form1Fixture, ExactlyFiveHandlersBind) {
  EXPECT_EQ(std::set<std::string>(bound.begin(), bound.end()),
            (std::set<std::string>{"Form_MouseMove", "Label5_MouseMove", "Label5_Click", "Picture1_Click",
                                   "Picture2_Click"}));
  // Clicks anywhere else run nothing.
  for (forms::Point p : {at("Frame1", 2, 6), at("Label2", 8, 3), at("Label3", 8, 3), at("Label4"), at("Label1"),
                         forms::Point{5, rect("Frame1").y + 76}})
    click(p);
  // An empty log shows that none of these clicks reached the platform.
  EXPECT_TRUE(platform.log.empty());
}

TEST_F(Form1Fixture, LinkBorderFollowsMovesOverLinkAndBareSurfaceOnly) {
  // One point for each kind of place. Only the link and the form have a move handler, so the link
  // turns the border on, bare surface turns it off, and a move over any other control changes
  // nothing.
  const Rect label5 = rect("Label5");
  const forms::Point link = at("Label5"), bare{rect("Label1").right() + 20, label5.y + 5},
                     frame2{label5.x + 8, rect("Frame2").bottom() - 1}, bottom_margin{label5.x + 8, label5.bottom()},
                     title = at("Label4", 4, 5), picture = at("Picture1", 60, 60),
                     hidden_ole{rect("OLE2").x + 3, label5.y - 2};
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
    // Starts each case from a new window with the border off, so no case inherits the state the
    // one before it left.
    SetUp();
    for (auto p : c.moves) move(p);
    EXPECT_EQ(link_border_on(), c.on) << c.what;
  }
}

TEST_F(Form1Fixture, BorderChangeRedrawsOnlyTheLink) {
  // The first move over the link changes its border once, so exactly one rectangle is expected; a
  // redraw of the whole window would fail the comparison below. The count is a fatal check because
  // element 0 is read next.
  move(at("Label5"));
  ASSERT_EQ(platform.invalidated.size(), 1u);
  EXPECT_EQ(platform.invalidated[0], window->client_rect(*window->find("Label5")));
}

TEST_F(Form1Fixture, AboutShowsNineLinesInAnInformationBox) {
  click(at("Label5"));
  ASSERT_EQ(platform.boxes.size(), 1u);
  const std::string text = platform.boxes[0].text;
  EXPECT_EQ(text, cowsounds::about_text());
  // Lines are parted by a carriage return and the last has none after it, so eight of them make
  // nine lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 8);
  EXPECT_EQ(text.substr(0, text.find('\r')), "Quorvana");
  // Takes what follows the last carriage return, so the address line must come last with nothing
  // after it.
  EXPECT_EQ(text.substr(text.rfind('\r') + 1), std::string("E-mail: ") + QUORVANA_CONTACT_EMAIL);
  EXPECT_EQ(platform.boxes[0].style, forms::mb_icon_information | forms::mb_ok);
  EXPECT_EQ(platform.boxes[0].title, "Sobre...");
  // A second click must open the box again with the same text, so the first leaves nothing behind
  // that stops or changes it.
  click(at("Label5"));
  ASSERT_EQ(platform.boxes.size(), 2u);
  EXPECT_EQ(platform.boxes[1].text, text);
}

TEST_F(Form1Fixture, EachPhotographAsksItsOwnContainer) {
  const auto& media = cowsounds::stored_media();
  // The log tells the containers apart by address alone, so equal addresses would make the
  // comparison at the end pass for the wrong photograph.
  ASSERT_NE(media.ole1.data(), media.ole2.data());
  click(at("Picture1", 60, 60));
  click(at("Picture2", 60, 60));
  click(at("Picture2", 60, 60));
  // The clicks were one on Picture1 and two on Picture2; the order and the repeat both have to
  // appear.
  EXPECT_EQ(log.played, (std::vector<const std::uint8_t*>{media.ole1.data(), media.ole2.data(), media.ole2.data()}));
}

TEST_F(Form1Fixture, TheSecondPressOfADoubleClickPlaysNothing) {
  const forms::Point photo = at("Picture1", 60, 60);
  // Makes sure the point is on the photograph; otherwise a single entry in the log would say
  // nothing about double-clicks.
  ASSERT_EQ(receiver(photo), "Picture1");
  host->mouse_down(photo, forms::left_button, 0);
  host->mouse_up(photo, forms::left_button, 0);
  // A double-click arrives as press, release, double-click, release: the second press comes as its
  // own call. The release after it must not count as a click, so the log still has one entry.
  host->mouse_double_click(photo, forms::left_button, 0);
  host->mouse_up(photo, forms::left_button, 0);
  const std::uint8_t* ole1 = cowsounds::stored_media().ole1.data();
  EXPECT_EQ(log.played, (std::vector<const std::uint8_t*>{ole1}));
  click(photo);  // the press after a double-click is a click again
  EXPECT_EQ(log.played, (std::vector<const std::uint8_t*>{ole1, ole1}));
}

// From a press to its release, every move belongs to the control that was pressed, wherever the
// pointer is. The test watches this through the border, which only the link's moves turn on and
// only the form's turn off, and through the boxes and sounds that a click would cause.
TEST_F(Form1Fixture, AHeldButtonCapturesTheMouseToThePressedControl) {
  const forms::Point link = at("Label5", 8, 5), bare{rect("Frame2").right() + 2, 10},
                     outside{window->client.width + 100, window->client.height + 100}, photo = at("Picture1", 60, 60),
                     other_photo = at("Picture2", 60, 60);
  // Both points are checked first, because the steps below mean something only if one is the link
  // and the other bare surface.
  ASSERT_EQ(receiver(link), "Label5");
  ASSERT_EQ(receiver(bare), "Form");
  // Pressed on the link: moves over the bare surface or out of the window are the link's.
  host->mouse_down(link, forms::left_button, 0);
  for (forms::Point p : {bare, outside}) host->mouse_move(p, forms::left_button, 0);
  // A move over bare surface would normally turn the border off, so finding it on shows that both
  // moves went to the link.
  EXPECT_TRUE(link_border_on());
  host->mouse_up(outside, forms::left_button, 0);
  EXPECT_TRUE(platform.boxes.empty()) << "released outside the window: no click";
  move(bare);
  EXPECT_FALSE(link_border_on()) << "the release ended the capture";
  // Pressed on the bare surface (any button): the link gets no move until the release.
  host->mouse_down(bare, forms::right_button, 0);
  host->mouse_move(link, forms::right_button, 0);
  // The pointer is over the link, but the form holds the mouse, so the border stays off until the
  // right button is released.
  EXPECT_FALSE(link_border_on());
  host->mouse_up(link, forms::right_button, 0);
  move(link);
  EXPECT_TRUE(link_border_on());
  // A press on one photograph released over the other plays nothing.
  host->mouse_down(photo, forms::left_button, 0);
  host->mouse_up(other_photo, forms::left_button, 0);
  EXPECT_TRUE(log.played.empty());
}

TEST_F(Form1Fixture, FailedSoundEndsTheProgramAfterAnErrorBox) {
  forms::ContainedObject* ole1 = forms::contained_object(*window->find("OLE1"));
  ASSERT_NE(ole1, nullptr);
  // Puts the container in the state of one whose object could not be made: no object, only the
  // reason. The click then has nothing to run and must report the reason.
  ole1->object.reset();
  ole1->error = "no sound device";
  click(at("Picture1", 60, 60));
  ASSERT_EQ(platform.boxes.size(), 1u);
  // Looks only for the reason within the text, so the wording around it may change without
  // breaking the test.
  EXPECT_NE(platform.boxes[0].text.find("no sound device"), std::string::npos);
  EXPECT_EQ(platform.boxes[0].style, forms::mb_icon_error);
  EXPECT_EQ(platform.exit_code, 1);
  // Nothing runs after the failure.
  click(at("Label5"));
  // Still the one error box: the click on the link, which would otherwise open the About box, did
  // nothing.
  EXPECT_EQ(platform.boxes.size(), 1u);
}

// Same failure as in the test before, but on a platform where showing a box returns before the
// user has closed it. The program must then wait for the close before it quits, or the user would
// never get to read the message.
TEST_F(Form1Fixture, WithABoxThatDoesNotBlockTheProgramEndsWhenTheErrorBoxIsClosed) {
  platform.boxes_wait = true;
  forms::ContainedObject* ole1 = forms::contained_object(*window->find("OLE1"));
  ole1->object.reset();
  ole1->error = "no sound device";
  click(at("Picture1", 60, 60));
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.quits, 0) << "the window stays while its error box is open";
  // Closing the box is what ends the program: quits goes from 0 to 1 here and not at the click.
  platform.close_box();
  EXPECT_EQ(platform.quits, 1);
  EXPECT_EQ(platform.exit_code, 1);
}

}  // namespace

namespace {

// Does not use the fixture, which builds its window without an icon reader. Here the reader is
// given and the object servers are left out, since no sound is played.
TEST(Form1Icon, TheWindowOffersEveryImageOfTheStoredIcon) {
  testing_support::FakePlatform platform;
  auto built =
      forms::build_window(cowsounds::form1_description(), {&platform, nullptr, cowsounds::icon_reader(), nullptr});
  ASSERT_TRUE(built.ok()) << built.error();
  const forms::WindowStyle style = forms::window_style(*built.value());
  // A fatal check, because the icon's images are read through this pointer on the lines below.
  ASSERT_NE(style.icon, nullptr);
  std::vector<std::pair<int, int>> sizes;
  for (const forms::Image& image : style.icon->images) sizes.emplace_back(image.width, image.height);
  // Compared as a list, so the order counts too: the 32-pixel image first, then the 48-pixel one,
  // and no others.
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{32, 32}, {48, 48}}));
}

}  // namespace
