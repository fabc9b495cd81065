// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Form1 as assistive technology reads it, and its keyboard path: Tab and
// Shift+Tab through the two photographs and the link, Enter and Space press.
#include <gtest/gtest.h>

#include "cowsounds/form1.h"
#include "cowsounds/handlers.h"
#include "forms/host/form_host.h"
#include "forms/model/accessible_description.h"
#include "tests/support/fake_platform.h"
#include "tests/support/memory_canvas.h"

namespace {

using forms::AccessibleRole;
using forms::Key;
using forms::KeyEvent;
using testing_support::FakePlatform;

// Each run of an object's default action, by the container's object data size.
class CountingObject : public forms::EmbeddedObject {
 public:
  // Keeps a reference to the fixture's vector, so that vector must outlive the object. Of the
  // object data only the length is kept, which tells OLE1 from OLE2 as long as their sizes differ.
  CountingObject(std::vector<std::size_t>& runs, std::size_t size) : runs_(runs), size_(size) {}
  forms::Status default_action(forms::Platform&) override {
    runs_.push_back(size_);
    return forms::Status::success();
  }

 private:
  std::vector<std::size_t>& runs_;
  std::size_t size_;
};

// Shows the real form on a fake platform. Members are destroyed in reverse order, so the host goes
// before the window and platform it was built on, and runs outlives the servers whose lambda
// writes through it.
struct Form1Access : ::testing::Test {
  FakePlatform platform;
  std::vector<std::size_t> runs;
  forms::ObjectServers servers{
      {"SoundRec", [this](std::span<const std::uint8_t> d) -> forms::Result<std::unique_ptr<forms::EmbeddedObject>> {
         return std::unique_ptr<forms::EmbeddedObject>(std::make_unique<CountingObject>(runs, d.size()));
       }}};
  std::unique_ptr<forms::Window> window;
  std::unique_ptr<forms::FormHost> host;

  // A failed ASSERT here makes gtest skip the test body, so every test may use window and host
  // without a null check.
  void SetUp() override {
    auto built = forms::build_window(cowsounds::form1_description(), {&platform, nullptr, nullptr, &servers});
    ASSERT_TRUE(built.ok()) << built.error();
    window = std::move(built).value();
    host = std::make_unique<forms::FormHost>(platform, *window);
    // The handlers take the host, so it has to exist before they are bound, and they are bound
    // before the window is shown.
    forms::bind_by_convention(*window, cowsounds::form1_handlers(*host));
    host->window_shown();
  }
  // The latest tree told to the platform, so each call sees the state after the last event. back()
  // needs at least one update, which showing the window in SetUp supplies.
  const forms::AccessibleTree& tree() const { return platform.accessibility_updates.back(); }
  std::string focused() const { return window->focus ? std::string(window->focus->name) : "none"; }
  // Neither the lookup nor the contained object is checked, so the name must be that of a control
  // holding an object.
  std::size_t object_size(const char* ole) const { return forms::contained_object(*window->find(ole))->data.size(); }
};

TEST_F(Form1Access, PicturesAreButtonsNamedByTheirFrameAndTheLinkIsALink) {
  ASSERT_EQ(platform.accessibility_updates.size(), 1u);
  // Accented letters are spelled as UTF-8 bytes. A hex escape runs on through any hex digits after
  // it; here a space or an "o" ends each one.
  const std::string under2 = "Se o som da sua vaca \xC3\xA9 esse, ent\xC3\xA3o sugerimos peixe.";
  const std::string under1 = "Se sua vaca faz esse som, ent\xC3\xA3o manda ver no churrasco.";
  struct Row {
    // The parent is an id, not a position, and -1 marks the root. Ids and positions agree up to 7;
    // then 8 and 9 are left out, so id 10 stands at position 8.
    int id, parent;
    AccessibleRole role;
    std::string name, description;
    const char* control;
    bool focusable;
  };
  // clang-format off
  const Row expected[] = {
    {0,  -1, AccessibleRole::window,   "Quorvana!!!",       "",     nullptr,    false},
    {1,  0,  AccessibleRole::grouping, "Vaca com QUORVANA", "",     "Frame2",   false},
    {2,  1,  AccessibleRole::button,   "Vaca com QUORVANA", under2, "Picture2", true},
    {3,  1,  AccessibleRole::text,     under2,              "",     "Label3",   false},
    {4,  0,  AccessibleRole::grouping, "Vaca Normal",       "",     "Frame1",   false},
    {5,  4,  AccessibleRole::button,   "Vaca Normal",       under1, "Picture1", true},
    {6,  4,  AccessibleRole::text,     under1,              "",     "Label2",   false},
    {7,  0,  AccessibleRole::link,     "Sobre...",          "",     "Label5",   true},
    {10, 0,  AccessibleRole::text,     "Como identificar se sua VACA sofre de \"QUORVANA\"...", "", "Label4", false},
    {11, 0,  AccessibleRole::text,     "Clique nas fotos para ouvir os sons.", "", "Label1", false},
  };
  // clang-format on
  ASSERT_EQ(tree().size(), std::size(expected)) << "the hidden object containers are left out";
  // Comparing by position also fixes the order in which nodes are told, not just their content.
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Row& e = expected[i];
    const forms::AccessibleNode& n = tree()[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(n.id, e.id);
    EXPECT_EQ(n.parent, e.parent);
    EXPECT_EQ(n.role, e.role);
    EXPECT_EQ(n.name, e.name);
    EXPECT_EQ(n.description, e.description);
    const forms::Rect whole{0, 0, window->client.width, window->client.height};
    // The window's own row has no control name, so it is expected to cover the whole client area.
    EXPECT_EQ(n.rect, e.control ? window->client_rect(*window->find(e.control)) : whole);
    EXPECT_EQ(n.focusable, e.focusable);
    EXPECT_EQ(n.pressable, e.focusable);
    EXPECT_FALSE(n.focused) << "no focus until the first Tab";
  }
}

// The Tab order differs from the tree order: Picture1 comes first here, though Picture2 has the
// lower id.
TEST_F(Form1Access, TabCyclesThePicturesAndTheLinkBothWays) {
  EXPECT_EQ(focused(), "none");
  std::vector<std::string> forward, backward;
  // Three stops but four presses, so the last one shows the wrap from Label5 back to Picture1.
  for (int i = 0; i < 4; ++i) {
    host->key_down({Key::tab});
    forward.push_back(focused());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"Picture1", "Picture2", "Label5", "Picture1"}));
  // Starting on Picture1, the first step back must wrap to Label5. The third ends on Picture1
  // again, which the checks after the loop rely on.
  for (int i = 0; i < 3; ++i) {
    host->key_down({Key::tab, 0, forms::shift_key});
    backward.push_back(focused());
  }
  EXPECT_EQ(backward, (std::vector<std::string>{"Label5", "Picture2", "Picture1"}));
  // Each move of the focus repaints where it left and where it went, and is told.
  EXPECT_TRUE(tree()[5].focused);
  EXPECT_EQ(platform.invalidated.back(), window->client_rect(*window->find("Picture1")));
}

TEST_F(Form1Access, TheFocusedPictureShowsTheDottedFocusRectangleInsideItsBorder) {
  const forms::Rect inner = window->client_rect(*window->find("Picture1")).inset(2);
  // Each call paints the whole client area on a new canvas, so two results can differ only by what
  // changed in the form between them.
  const auto painted = [&] {
    testing_support::MemoryCanvas canvas(window->client.width, window->client.height, platform);
    host->paint(canvas, {0, 0, window->client.width, window->client.height});
    return canvas;
  };
  const auto first = painted();
  host->key_down({Key::tab});
  const auto focused = painted();
  // Every other pixel of the inner edge, starting at its corner; nothing else changes.
  EXPECT_EQ(focused.at(inner.x, inner.y), forms::colors::dark_shadow);
  EXPECT_EQ(focused.at(inner.x + 2, inner.bottom() - 1), forms::colors::dark_shadow);
  EXPECT_EQ(focused.at(inner.x + 1, inner.y), first.at(inner.x + 1, inner.y));
  // Without this, a corner that was already dark before the focus came would let the check above
  // pass with nothing drawn.
  EXPECT_NE(first.at(inner.x, inner.y), forms::colors::dark_shadow);
  int changed = 0;
  for (std::size_t i = 0; i < first.image.pixels.size(); ++i)
    changed += first.image.pixels[i] != focused.image.pixels[i];
  // The edge has 2w + 2h - 4 pixels, each corner counted once, and half of that is w + h - 2. A 10
  // x 6 rectangle would have 28 edge pixels and 14 dots. A dot drawn over a pixel of its own
  // colour would not be counted.
  EXPECT_EQ(changed, inner.width + inner.height - 2) << "one dotted rectangle, half its edge pixels";
}

TEST_F(Form1Access, EnterAndSpacePressTheFocusedControlOnly) {
  host->key_down({Key::enter});
  host->key_down({Key::space});
  EXPECT_TRUE(runs.empty()) << "nothing has the focus yet";
  // The first Tab lands on Picture1 and Enter runs OLE1; the second lands on Picture2 and Space
  // runs OLE2. The vector keeps the order, so swapped pictures would fail too.
  host->key_down({Key::tab});
  host->key_down({Key::enter});
  host->key_down({Key::tab});
  host->key_down({Key::space});
  EXPECT_EQ(runs, (std::vector<std::size_t>{object_size("OLE1"), object_size("OLE2")}));
  host->key_down({Key::tab});
  host->key_down({Key::enter});
  // Has to be an ASSERT, as the next line indexes the first box.
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].title, cowsounds::kAboutTitle);
}

TEST_F(Form1Access, PressesThroughTheSeamRunTheClickPath) {
  host->accessible_press(5);  // Picture1
  EXPECT_EQ(runs, (std::vector<std::size_t>{object_size("OLE1")}));
  host->accessible_press(7);  // the link
  EXPECT_EQ(platform.boxes.size(), 1u);
  host->accessible_press(6);  // a bare label: nothing
  host->accessible_press(9);  // a hidden object container: refused
  // Still one run, the one from Picture1: neither the label nor the hidden container added
  // another.
  EXPECT_EQ(runs.size(), 1u);
  // Focus set from outside must move the window's own focus as well as show up in the next tree.
  // Position 2 is also id 2 here.
  host->accessible_focus(2);
  EXPECT_EQ(focused(), "Picture2");
  EXPECT_TRUE(tree()[2].focused);
}

}  // namespace
