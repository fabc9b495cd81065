// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The neutral test window.
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include "forms/application/bitmap_button.h"
#include "forms/classic/controls.h"
#include "forms/host/form_host.h"
#include "tests/support/check_box.h"

namespace testing_support {

namespace {

using forms::ControlRecord;

// kBoldFont differs from kWindowFont only in weight and kSmallFont only in height, so a control
// drawn with another control's font shows in exactly one property.
const forms::Font kWindowFont{"Arial", -16, 400};
const forms::Font kSmallFont{"Arial", -11, 400};
const forms::Font kBoldFont{"Arial", -16, 700};

// The grey picture is 64 x 64 inside a PictureBox of 68 x 68, so it leaves four pixels over each
// way; the yellow one is 32 x 32, exactly the size of Picture.
constexpr std::uint8_t kGreySquare[] = {64, 64, 128, 128, 128};
constexpr std::uint8_t kYellowSquare[] = {32, 32, 255, 255, 0};
// Only the length of these bytes reaches a test: a run of the object is recorded as "object of 3
// bytes".
constexpr std::uint8_t kObjectData[] = {1, 2, 3};

// The second name of each pair must be a key of the table TestForm::methods() returns; the two are
// tied by spelling alone, so rename them together.
constexpr forms::EventBinding kYesEvents[] = {{"OnClick", "YesClick"}};
constexpr forms::EventBinding kNoEvents[] = {{"OnClick", "NoClick"}, {"OnMouseMove", "NoMouseMove"}};
constexpr forms::EventBinding kCheckEvents[] = {{"OnClick", "CheckClick"}};

// clang-format off
const ControlRecord kControls[] = {
  {.name = "Frame", .number = 1, .kind = &forms::frame_class, .left = 8, .top = 8, .width = 180, .height = 130,
   .caption = "Moldura"},
  {.name = "PictureBox", .number = 2, .kind = &forms::picture_box_class, .container = "Frame",
   .left = 8, .top = 20, .width = 68, .height = 68, .picture = kGreySquare},
  {.name = "Caption", .number = 3, .kind = &forms::label_class, .container = "Frame",
   .left = 8, .top = 92, .width = 120, .height = 36, .caption = "Uma legenda longa de duas linhas"},
  {.name = "Title", .number = 4, .kind = &forms::label_class, .left = 200, .top = 8, .width = 10, .height = 10,
   .caption = "T\xC3\xADtulo", .font = kSmallFont, .fit_to_text = true},
  {.name = "Picture", .number = 5, .kind = &forms::picture_class, .left = 200, .top = 40, .width = 32, .height = 32,
   .picture = kYellowSquare},
  {.name = "Object", .number = 6, .kind = &forms::object_container_class, .left = 350, .top = 8, .width = 20,
   .height = 20, .hidden = true, .object_class = "TestObject", .object_data = kObjectData},
  {.name = "btnYes", .number = 7, .kind = &forms::yes_button_class, .left = 200, .top = 110, .width = 75,
   .height = 30, .tab_index = 0, .caption = "&Sim", .font = kBoldFont, .events = kYesEvents},
  {.name = "btnNo", .number = 8, .kind = &forms::no_button_class, .left = 290, .top = 110, .width = 75,
   .height = 30, .tab_index = 1, .caption = "&N\xC3\xA3o", .font = kBoldFont, .events = kNoEvents},
  {.name = "Check", .number = 9, .kind = &check_box_class, .left = 240, .top = 40, .width = 100, .height = 20,
   .tab_index = 2, .caption = "Marcar", .events = kCheckEvents},
};
// clang-format on

class RecordingObject : public forms::EmbeddedObject {
 public:
  // Keeps a reference to the caller's list, which must therefore outlive the object; the text is
  // taken by value and moved in.
  RecordingObject(std::vector<std::string>& runs, std::string what) : runs_(runs), what_(std::move(what)) {}
  // Appends its text on each run, so the list holds the runs in order, repeats included. The
  // platform is not used and the result is always success.
  forms::Status default_action(forms::Platform&) override {
    runs_.push_back(what_);
    return forms::Status::success();
  }

 private:
  std::vector<std::string>& runs_;
  std::string what_;
};

// Accepts exactly five bytes, so both a shorter and a longer span take the error path before any
// index is read.
forms::Result<forms::Image> read_test_picture(std::span<const std::uint8_t> s) {
  if (s.size() != 5) return forms::fail("not a test picture");
  // The top byte is set to 0xFF on top of the three colour bytes, so yellow {255, 255, 0} gets the
  // same full top byte as any other colour.
  const forms::Color c = forms::rgb(s[2], s[3], s[4]) | 0xFF000000u;
  // The two bytes are multiplied as int, so even 255 x 255 = 65025 pixels does not overflow. A
  // zero width or height gives an image with no pixels.
  return forms::Image{s[0], s[1], std::vector<std::uint32_t>(static_cast<std::size_t>(s[0] * s[1]), c)};
}

// The tables are static so that what the returned resources refer to stays alive after the call.
// The form is stored under TestForm's class name in capitals. object_runs is passed on by
// reference and must outlive whatever is built from the result.
forms::ApplicationResources test_resources(std::vector<std::string>& object_runs) {
  static const forms::FormResource forms_stored[] = {{"TTESTFORM", &test_form_description()}};
  // A 20 x 10 strip: a normal and a greyed 10 x 10 glyph.
  static constexpr std::uint8_t kGlyphStrip[] = {20, 10, 0, 0, 128};
  // Only the Yes kind has a stored glyph, so the No button covers the case of a bitmap button with
  // none in this table.
  static const forms::StoredGlyph glyphs[] = {{forms::ButtonKind::yes, "btnYes glyph", kGlyphStrip}};
  return {forms_stored, test_readers(object_runs), glyphs, {}};
}

}  // namespace

// Built on the first call and kept for the rest of the run, so each caller gets a reference to the
// same object and may hold on to it.
const forms::FormDescription& test_form_description() {
  static const forms::FormDescription description{
      {forms::WindowSettings{
           .name = "TestForm",
           .caption = "Janela de teste",
           .units = forms::Units::pixels,
           .border = forms::Border::sizeable,
           .border_icons = false,
           .outer_width = 400,
           .outer_height = 200,
           .placement = forms::Placement::centred,
           .font = kWindowFont,
       },
       kControls},
      forms::FormSettings{.auto_scroll = true, .density_scaled = true, .design_dpi = 96, .design_text_height = 18},
  };
  return description;
}

// An unknown name records a non-fatal failure and the test runs on with the first record, Frame,
// so the returned reference is valid in either case.
const ControlRecord& test_record(std::string_view name) {
  for (const ControlRecord& r : kControls)
    if (r.name == name) return r;
  ADD_FAILURE() << "the test window has no control " << name;
  return kControls[0];
}

// The container's own position is not added: PictureBox gives {8, 20, 68, 68} although its Frame
// stands at 8, 8.
forms::Rect rect_of(const ControlRecord& r) { return {r.left, r.top, r.width, r.height}; }

// The object reader captures object_runs by reference, so the vector must outlive the returned
// readers and each object they make.
forms::MediaReaders test_readers(std::vector<std::string>& object_runs) {
  forms::MediaReaders readers;
  readers.picture = read_test_picture;
  readers.objects["TestObject"] =
      [&object_runs](std::span<const std::uint8_t> data) -> forms::Result<std::unique_ptr<forms::EmbeddedObject>> {
    return std::unique_ptr<forms::EmbeddedObject>(
        std::make_unique<RecordingObject>(object_runs, "object of " + std::to_string(data.size()) + " bytes"));
  };
  return readers;
}

// Pairs each control name of kControls with the address of this form's pointer for it. A control
// added to the description needs a field and a pair here too.
forms::FormMembers TestForm::members() {
  return {{"Frame", &Frame},   {"PictureBox", &PictureBox}, {"Caption", &Caption},
          {"Title", &Title},   {"Picture", &Picture},       {"Object", &Object},
          {"btnYes", &btnYes}, {"btnNo", &btnNo},           {"Check", &Check}};
}

// The handlers refer to this form's own counters and list, so they may run only while the form
// exists and stays at the same address.
forms::HandlerTable TestForm::methods() {
  const auto count = [](int& n) {
    // n is itself a reference, so the inner lambda holds the counter passed to count and not
    // something that ends when count returns.
    return [&n](forms::Control*, const forms::MouseArgs&) {
      ++n;
      return forms::Status::success();
    };
  };
  // Reads the state at the moment the handler runs, so check_clicks shows whether the box had
  // already changed by then. It needs a non-null sender.
  const auto record_check = [this](forms::Control* sender, const forms::MouseArgs&) {
    check_clicks.push_back(checked(*sender));
    return forms::Status::success();
  };
  return {{"YesClick", count(yes_clicks)},
          {"NoClick", count(no_clicks)},
          {"NoMouseMove", count(no_moves)},
          {"CheckClick", record_check}};
}

// Members are built in the order they are declared, so object_runs exists before app is given a
// reference to it, and app is destroyed before the list and the platform. Resolution and line
// heights are set before open, which is handed the platform. The outcome is only stored in opened;
// the test has to check it.
TestApplication::TestApplication(int dpi, std::function<int(const forms::Font&)> line_height)
    : app(test_resources(object_runs)) {
  platform.dpi = dpi;
  platform.line_height_for = std::move(line_height);
  app.create_form(form);
  opened = app.open(platform, media_errors);
}

}  // namespace testing_support
