// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The host on the neutral test window: the one start-up path, pressing a
// control whose class pushes, the verbs of labels and object containers, and
// actions that wait for an object's data to arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/classic/paint.h"
#include "forms/deferred_media.h"
#include "forms/host/form_host.h"
#include "forms/host/program.h"
#include "tests/support/memory_canvas.h"
#include "tests/support/test_window.h"

namespace {

using testing_support::FakePlatform;
using testing_support::rect_of;
using testing_support::test_record;

// Runs a form host on a fake platform and checks what can be observed from outside: exit codes,
// stderr text, the pressed control, repaint rectangles, and the order in which objects are made
// and run. The start-up tests go through run(), which leaves a platform in next_platform for
// fake_maker to hand over. The fixtures instead build the window, then the host on top of it, and
// call the host directly. LaterFixture also registers its blocks with the shared deferred media
// before the build and hands it empty spans at the end.
const forms::WindowDescription& test_window() { return testing_support::test_form_description().window; }

// The platform the next run_program starts (null: it cannot start).
FakePlatform* next_platform = nullptr;
// Gives next_platform away as an owning pointer, once: the variable is nulled before returning, so
// a second call fails instead of giving one platform two owners.
forms::Result<std::unique_ptr<forms::Platform>> fake_maker() {
  if (next_platform == nullptr) return forms::fail("cannot open display :9");
  FakePlatform* p = next_platform;
  next_platform = nullptr;
  return std::unique_ptr<forms::Platform>(p);
}

// said is what the run wrote to stderr. platform is null again by the time run() returns, so tests
// read only the other two.
struct Outcome {
  int exit_code = 0;
  std::string said;
  FakePlatform* platform = nullptr;
};

// Binding refuses a control whose handler name is absent, so a table without YesClick stops the
// start, as the empty table below shows.
forms::HandlerTable all_handlers(forms::FormHost&) {
  const auto nothing = [](forms::Control*, const forms::MouseArgs&) { return forms::Status::success(); };
  return {{"YesClick", nothing}, {"NoClick", nothing}, {"NoMouseMove", nothing}, {"CheckClick", nothing}};
}

Outcome run(const forms::WindowDescription& d, forms::WindowProgram::Handlers handlers, bool starts = true) {
  // The readers write into this vector, so it is declared before the program that is given them
  // and outlives it.
  std::vector<std::string> runs;
  forms::WindowProgram program(d, testing_support::test_readers(runs), std::move(handlers));
  Outcome r;
  if (starts) {
    r.platform = new FakePlatform;  // owned by the run, through fake_maker
    // 3 is neither success nor the 1 of a failed start, so a test can tell that the code came from
    // the platform.
    r.platform->exit_code = 3;
  }
  // Null when starts is false, which makes fake_maker fail.
  next_platform = r.platform;
  testing::internal::CaptureStderr();
  r.exit_code = forms::run_program("prog", program, fake_maker);
  r.said = testing::internal::GetCapturedStderr();
  r.platform = nullptr;  // gone with the run
  return r;
}

TEST(RunProgram, RunsTheWindowAndSaysWhatKeepsAProgramFromStarting) {
  EXPECT_EQ(run(test_window(), all_handlers).exit_code, 3) << "the loop's exit code";
  EXPECT_EQ(run(test_window(), all_handlers).said, "");

  const Outcome no_display = run(test_window(), all_handlers, false);
  EXPECT_EQ(no_display.exit_code, 1);
  EXPECT_EQ(no_display.said, "prog: cannot open display :9\n");

  // A platform is available here, so the 1 comes from the missing handler and not from the
  // display.
  const Outcome no_handler = run(test_window(), [](forms::FormHost&) { return forms::HandlerTable{}; });
  EXPECT_EQ(no_handler.exit_code, 1);
  EXPECT_EQ(no_handler.said, "prog: btnYes names a missing handler YesClick\n");
}

TEST(RunProgram, MediaThatCannotBeReadAreSaidAndTheProgramRuns) {
  static constexpr std::uint8_t kDamaged[] = {1, 2};
  // The shared description is const, so its records are copied before two are spoiled; the copy
  // has to live until the run ends.
  std::vector<forms::ControlRecord> controls(test_window().controls.begin(), test_window().controls.end());
  controls[1].picture = kDamaged;
  controls[4].picture = kDamaged;
  const Outcome r = run({test_window().window, controls}, all_handlers);
  EXPECT_EQ(r.exit_code, 3);
  // Both failures are told, in the order of the controls, and the exit code stays the platform's
  // 3.
  EXPECT_EQ(r.said, "prog: PictureBox: not a test picture\nprog: Picture: not a test picture\n");
}

// Members are destroyed in reverse order, so the host goes first, then the window, then the
// platform they were built with.
struct HostFixture : ::testing::Test {
  FakePlatform platform;
  std::vector<std::string> runs;
  std::unique_ptr<forms::Window> window;
  std::unique_ptr<forms::FormHost> host;
  int yes_clicks = 0;

  void SetUp() override {
    auto built = forms::build_with_media(test_window(), testing_support::test_readers(runs), platform);
    ASSERT_TRUE(built.ok()) << built.error();
    window = std::move(built).value();
    host = std::make_unique<forms::FormHost>(platform, *window);
    host->resized({400, 200});  // the description stores the outer size only
    forms::HandlerTable handlers = all_handlers(*host);
    // The counter has to replace the empty handler before bind_by_name below reads the table.
    handlers["YesClick"] = [this](forms::Control*, const forms::MouseArgs&) {
      ++yes_clicks;
      return forms::Status::success();
    };
    ASSERT_TRUE(forms::bind_by_name(*window, {}, handlers).ok());
  }
  // The name must exist in the window: a failed find would be dereferenced here.
  forms::Control& control(std::string_view name) { return *window->find(name); }
  // The middle of the control in window coordinates, which is what the mouse calls take, even for
  // a control inside a frame.
  forms::Point inside(std::string_view name) {
    const forms::Rect r = window->client_rect(control(name));
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Paints the whole window on a fresh canvas each time, so two results differ only if the
  // window's state does.
  forms::Image painted() {
    testing_support::MemoryCanvas canvas(400, 200, platform);
    forms::paint_window(canvas, *window, platform, {0, 0, 400, 200});
    return canvas.image;
  }
};

TEST_F(HostFixture, AControlThatPushesIsHeldDownAndTakesADoubleClickAsAPress) {
  const forms::Image up = painted();
  host->mouse_down(inside("btnYes"), forms::left_button, 0);
  EXPECT_EQ(window->pressed, &control("btnYes"));
  EXPECT_NE(painted().pixels, up.pixels) << "painted pressed";
  host->mouse_up(inside("btnYes"), forms::left_button, 0);
  EXPECT_EQ(window->pressed, nullptr);
  EXPECT_EQ(painted().pixels, up.pixels);
  // No mouse_down comes before this: the double click alone has to press the button, and the
  // release then counts as the second click.
  host->mouse_double_click(inside("btnYes"), forms::left_button, 0);
  EXPECT_EQ(window->pressed, &control("btnYes"));
  host->mouse_up(inside("btnYes"), forms::left_button, 0);
  EXPECT_EQ(yes_clicks, 2);
}

TEST_F(HostFixture, ControlsThatDoNotPushAreNeverHeld) {
  for (const char* name : {"Title", "PictureBox", "Frame"}) {
    host->mouse_down(inside(name), forms::left_button, 0);
    EXPECT_EQ(window->pressed, nullptr) << name;
    host->mouse_up(inside(name), forms::left_button, 0);
  }
}

TEST_F(HostFixture, VerbsCheckTheControlsClass) {
  ASSERT_TRUE(forms::run_default_action(*host, control("Object")).ok());
  EXPECT_EQ(runs, (std::vector<std::string>{"object of 3 bytes"}));
  const forms::Status not_object = forms::run_default_action(*host, control("Caption"));
  ASSERT_FALSE(not_object.ok());
  EXPECT_EQ(not_object.error(), "Caption holds no object");

  ASSERT_TRUE(forms::set_label_border(*host, control("Title"), forms::BorderStyle::fixed_single).ok());
  // Exactly one rectangle is expected, so neither the set-up nor the object's action above may
  // have invalidated anything.
  EXPECT_EQ(platform.invalidated, (std::vector<forms::Rect>{window->client_rect(control("Title"))}));
  const forms::Status not_label = forms::set_label_border(*host, control("btnNo"), forms::BorderStyle::fixed_single);
  ASSERT_FALSE(not_label.ok());
  EXPECT_EQ(not_label.error(), "btnNo is not a label");
}

// The test window with its object's data and a second object's in a file
// that comes later: blocks of 4 and 6 bytes, at 0 and 8.
struct LaterFixture : ::testing::Test {
  // The bytes start as zeros and match neither digest until arrive() fills them in. Bytes 4 to 7
  // belong to no block, and the second block ends at 8 + 6 = 14.
  std::uint8_t file[14] = {};
  // The first byte of each block is its length, which lets "made from 4" and "made from 6" tell
  // the objects apart.
  const std::uint8_t first[4] = {4, 1, 1, 1};
  const std::uint8_t second[6] = {6, 2, 2, 2, 2, 2};
  forms::DeferredBlock blocks[2] = {{0, 4, forms::media_digest(first)}, {8, 6, forms::media_digest(second)}};
  std::vector<forms::ControlRecord> controls;
  FakePlatform platform;
  std::vector<std::string> made, runs;
  std::unique_ptr<forms::Window> window;
  std::unique_ptr<forms::FormHost> host;

  void SetUp() override {
    // Registered before the build below, so that the window can tell data still to come from data
    // that are damaged.
    forms::deferred_media().add(file, blocks);
    controls.assign(test_window().controls.begin(), test_window().controls.end());
    forms::ControlRecord& object = controls[5];
    ASSERT_EQ(object.name, "Object");
    // The span points into file itself, at the place of the first block, so the object sees the
    // bytes once they are copied there.
    object.object_data = std::span<const std::uint8_t>(file).subspan(0, 4);
    forms::ControlRecord second_object = object;
    second_object.name = "Object2";
    second_object.number = 10;
    second_object.object_data = std::span<const std::uint8_t>(file).subspan(8, 6);
    // This may move the vector's storage and leave the reference object dangling, so it is not
    // used after this.
    controls.push_back(second_object);
    forms::MediaReaders readers = testing_support::test_readers(runs);
    // The original server is copied out first; the wrapper stored under the same key would
    // otherwise have nothing to call but itself.
    const forms::ObjectServer recording = readers.objects["TestObject"];
    readers.objects["TestObject"] = [this, recording](std::span<const std::uint8_t> data) {
      made.push_back("made from " + std::to_string(data[0]));
      return recording(data);
    };
    auto built = forms::build_with_media({test_window().window, controls}, readers, platform);
    ASSERT_TRUE(built.ok()) << built.error();
    window = std::move(built).value();
    EXPECT_EQ(window->media_errors, std::vector<std::string>{});
    host = std::make_unique<forms::FormHost>(platform, *window);
  }
  // The registry is shared between tests, and its spans point into this fixture's arrays, which
  // are about to go away.
  void TearDown() override { forms::deferred_media().add({}, {}); }

  // Success here can mean that the action ran or that it is still waiting; tests look at runs to
  // tell which.
  forms::Status run(std::string_view name) {
    forms::Control& c = *window->find(name);
    return host->when_arrived(c, [this, &c] { return forms::run_default_action(*host, c); });
  }
  // The file's first `n` bytes come, as `with` holds them.
  void arrive(std::size_t n, std::span<const std::uint8_t> with, bool ended = false) {
    std::copy(with.begin(), with.begin() + static_cast<std::ptrdiff_t>(n), file);
    // The host is told only when take() returns true; media_arrived() is what then lets waiting
    // actions go on.
    if (forms::deferred_media().take(n, ended)) host->media_arrived();
  }
  std::vector<std::uint8_t> whole() const {
    std::vector<std::uint8_t> w(14, 0);
    std::copy(std::begin(first), std::end(first), w.begin());
    std::copy(std::begin(second), std::end(second), w.begin() + 8);
    return w;
  }
};

TEST_F(LaterFixture, ActionsWaitForTheirDataAndRunInTheOrderAskedOnceTheyArrive) {
  EXPECT_TRUE(run("Object2").ok());
  EXPECT_TRUE(run("Object").ok());
  EXPECT_TRUE(run("Object2").ok());
  EXPECT_EQ(made, std::vector<std::string>{}) << "no object is made from data that have not arrived";
  const std::vector<std::uint8_t> w = whole();
  arrive(8, w);  // the first block: the action asked first waits on
  // Object's four bytes are in, but Object2 was asked first and still waits, so Object may not
  // overtake it.
  EXPECT_EQ(runs, std::vector<std::string>{});
  EXPECT_EQ(made, std::vector<std::string>{"made from 4"}) << "made as its data arrive, its action still waiting";
  arrive(14, w);
  EXPECT_EQ(made, (std::vector<std::string>{"made from 4", "made from 6"}));
  EXPECT_EQ(runs, (std::vector<std::string>{"object of 6 bytes", "object of 4 bytes", "object of 6 bytes"}));
  EXPECT_TRUE(run("Object").ok());  // in now: at once
  EXPECT_EQ(runs.size(), 4U);
  EXPECT_EQ(platform.quits, 0);
}

TEST_F(LaterFixture, ObjectsAreMadeAsTheirDataArriveSoThatAClickOnlyRunsThem) {
  arrive(14, whole(), true);
  EXPECT_EQ(made, (std::vector<std::string>{"made from 4", "made from 6"})) << "no action asked for them";
  EXPECT_TRUE(run("Object").ok());
  EXPECT_EQ(made.size(), 2U) << "each made once";
  EXPECT_EQ(runs, std::vector<std::string>{"object of 4 bytes"});
}

TEST_F(LaterFixture, DataThatCannotArriveAreSaidMissingOnlyWhenAnActionNeedsThem) {
  std::vector<std::uint8_t> w = whole();
  // Byte 9 is the second one of the block at 8, so that block no longer matches its digest while
  // the first still does.
  w[9] = 9;  // the second block is another build's
  arrive(14, w, true);
  EXPECT_EQ(platform.quits, 0) << "nothing asked for them yet";
  EXPECT_TRUE(run("Object").ok());
  EXPECT_EQ(runs, std::vector<std::string>{"object of 4 bytes"});
  // The call itself succeeds; the missing data show in the platform's exit code instead.
  EXPECT_TRUE(run("Object2").ok());
  EXPECT_EQ(platform.exit_code, 1) << "the platform's media_missing, its fallback ending the program";
  EXPECT_TRUE(run("Object").ok());
  EXPECT_EQ(runs.size(), 1U) << "the program has ended";
}

TEST_F(LaterFixture, AWaitingActionThatFailsIsReportedAsAHandlersFailure) {
  forms::Control& c = *window->find("Object");
  // The action has not run yet, so its failure cannot be returned here and has to reach the user
  // through a message box later.
  EXPECT_TRUE(host->when_arrived(c, [] { return forms::Status{forms::fail("no sound device")}; }).ok());
  EXPECT_EQ(platform.boxes.size(), 0U);
  arrive(14, whole(), true);
  ASSERT_EQ(platform.boxes.size(), 1U);
  // The escapes are UTF-8 for two accented letters; the o after them is no hex digit, so it ends
  // the last escape.
  EXPECT_EQ(platform.boxes[0].text, "Erro em tempo de execu\xC3\xA7\xC3\xA3o:\r\rno sound device");
  EXPECT_EQ(platform.exit_code, 1);
}

}  // namespace
