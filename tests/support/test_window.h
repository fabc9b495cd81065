// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A neutral test window with one control of each class the runtime has: a
// frame holding a picture box and a word-wrapped label, a fit-to-text label
// with its own font, a window-less picture, a hidden object container, a
// Yes and a No bitmap button, and a check box, a kind only the tests have
// (check_box.h). It belongs to no program, so the runtime's tests change only
// when the runtime does.
//
// Its stored pictures are in a stand-in format read by test_readers(): the
// bytes {width, height, red, green, blue} make a solid picture; anything else
// fails with "not a test picture". Its objects ("TestObject") record each run
// of their default action in `object_runs`.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "forms/application/application.h"
#include "forms/application/form.h"
#include "forms/application/form_description.h"
#include "forms/host/program.h"
#include "forms/model/description.h"
#include "tests/support/fake_platform.h"

namespace testing_support {

// The description: pixels at 96 dpi, a sizeable window of outer size 400 x 200
// placed centred, controls within its client area.
const forms::FormDescription& test_form_description();
// A control's record in it, by name (the test fails at once on a wrong name).
const forms::ControlRecord& test_record(std::string_view name);
// A record's rectangle as stored (pixels, in its container's coordinates).
forms::Rect rect_of(const forms::ControlRecord& r);

forms::MediaReaders test_readers(std::vector<std::string>& object_runs);

// The form class of the test window: a member per control; the Yes button's
// click and the No button's moves and clicks are counted, the check box's
// clicks recorded.
class TestForm : public forms::Form {
 public:
  static constexpr std::string_view class_name = "TTestForm";

  forms::Control* Frame = nullptr;
  forms::Control* PictureBox = nullptr;
  forms::Control* Caption = nullptr;
  forms::Control* Title = nullptr;
  forms::Control* Picture = nullptr;
  forms::Control* Object = nullptr;
  forms::Control* btnYes = nullptr;
  forms::Control* btnNo = nullptr;
  forms::Control* Check = nullptr;

  int yes_clicks = 0;
  int no_clicks = 0;
  int no_moves = 0;
  std::vector<bool> check_clicks;  // whether the check box was checked when its handler ran

 protected:
  forms::FormMembers members() override;
  forms::HandlerTable methods() override;
};

// The test window as a program of forms opens it on a FakePlatform (not run).
struct TestApplication {
  FakePlatform platform;
  std::vector<std::string> object_runs;
  std::vector<std::string> media_errors;
  forms::Application app;
  TestForm* form = nullptr;
  forms::Status opened;

  explicit TestApplication(int dpi = 96, std::function<int(const forms::Font&)> line_height = {});
  forms::Window& window() { return form->window(); }
  forms::Point centre_of(const forms::Control& c) {
    const forms::Rect r = window().client_rect(c);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
};

}  // namespace testing_support
