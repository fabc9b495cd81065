// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// TForm1 as data: the window's settings, then its seven controls in creation
// order with their settings and the handlers bound to their events. Lengths
// are pixels at 96 dots per inch; texts are UTF-8.
#include "fakeerror/tform1.h"

#include "forms/application/bitmap_button.h"
#include "forms/classic/controls.h"
#include "zembrilo_media.h"

namespace fakeerror {

namespace {

using forms::ControlRecord;
using forms::EventBinding;
using forms::Font;

const Font kWindowFont{"Arial", -16, 400};
const Font kSmallFont{"Arial", -11, 400};
const Font kButtonFont{"Arial", -16, 700};

constexpr EventBinding kBtnSimEvents[] = {{"OnClick", "btnSimClick"}};
constexpr EventBinding kBtnNaoEvents[] = {{"OnMouseMove", "btnNaoMouseMove"}};

// Made on first use: the records point at fonts and media defined elsewhere.
// clang-format off
std::span<const ControlRecord> controls() {
  static const ControlRecord records[] = {
    {.name = "Label1", .number = 1, .kind = &forms::label_class, .left = 56, .top = 16, .width = 401, .height = 18,
     .caption = "Um erro ocorreu em seu sistema. A prov\xC3\xA1vel causa \xC3\xA9 que ",
     .font = kWindowFont, .fit_to_text = true},
    {.name = "Label2", .number = 2, .kind = &forms::label_class, .left = 87, .top = 45, .width = 339, .height = 18,
     .caption = "voc\xC3\xAA possui um p\xC3\xAAnis pequeno. Voc\xC3\xAA possui um ",
     .fit_to_text = true},
    {.name = "Label3", .number = 3, .kind = &forms::label_class, .left = 198, .top = 77, .width = 26, .height = 14,
     .caption = "p\xC3\xAAnis",
     .font = kSmallFont, .fit_to_text = true},
    {.name = "Image1", .number = 4, .kind = &forms::picture_class, .left = 0, .top = 16, .width = 49, .height = 57,
     .picture = fakeerror::media::warning_sign_bmp},
    {.name = "Label4", .number = 5, .kind = &forms::label_class, .left = 235, .top = 73, .width = 74, .height = 18,
     .caption = "pequeno ?",
     .fit_to_text = true},
    {.name = "btnSim", .number = 6, .kind = &forms::yes_button_class, .left = 156, .top = 129, .width = 75, .height = 40,
     .tab_index = 0, .caption = "&Sim", .font = kButtonFont, .events = kBtnSimEvents},
    {.name = "btnNao", .number = 7, .kind = &forms::no_button_class, .left = 284, .top = 129, .width = 75, .height = 40,
     .tab_index = 1, .caption = "&N\xC3\xA3o", .font = kButtonFont, .events = kBtnNaoEvents},
  };
  return records;
}
// clang-format on

}  // namespace

const forms::FormDescription& tform1_description() {
  static const forms::FormDescription description{
      {forms::WindowSettings{
           .name = "Form1",
           .caption = "Erro do sistema",
           .units = forms::Units::pixels,
           .border = forms::Border::sizeable,
           .border_icons = false,
           .outer_width = 515,
           .outer_height = 208,
           .placement = forms::Placement::centred,
           .font = kWindowFont,
           .left = 200,
           .top = 108,
           .role = forms::AccessibleRole::alert,
       },
       controls()},
      forms::FormSettings{.auto_scroll = true, .density_scaled = true, .design_dpi = 96, .design_text_height = 18},
  };
  return description;
}

}  // namespace fakeerror
