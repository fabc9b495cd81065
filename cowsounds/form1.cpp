// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Form1 as data: the window's settings and its eleven controls in creation
// order, frames followed at once by their children. Lengths are twips.
#include "cowsounds/form1.h"

#include <vector>

#include "cowsounds/media.h"
#include "forms/classic/controls.h"
#include "forms/host/form_host.h"

namespace cowsounds {

namespace {

// Builds the window's description from one constant table. The way in is form1_description: its
// first call walks rows(), turns each Row into a ControlRecord through record_of, and joins the
// finished list with the window settings in a description that lives until the program ends. Rows
// name their media by a Stored tag, which stored_block swaps for the embedded bytes, so the table
// itself holds layout and text but no media. Later calls return the same object.
const forms::Font kDefaultFont = forms::font_in_points("MS Sans Serif", 8);
const forms::Font kTitleFont = forms::font_in_points("MS Sans Serif", 12, 700);
constexpr forms::Color kDarkRed = forms::rgb(128, 0, 0);

// The stored media a control holds.
enum class Stored { none, picture1, picture2, ole1, ole2 };

// One control: what every control has, then what some hold beyond it (their
// own font and colour, fitting to the text, stored media).
struct Row {
  forms::ControlRecord record;
  // The defaults let a plain row be just control(...) in braces. Initialisation goes by position,
  // so a row with stored media must spell out this flag first, as Picture2 does with false,
  // Stored::picture2.
  bool fit_to_text = false;
  Stored stored = Stored::none;
};

using forms::ControlRecord;

// clang-format off
constexpr ControlRecord control(std::string_view name, int number, const forms::ControlClass& kind,
                                std::string_view container, int left, int top, int width, int height,
                                int tab_index, bool hidden, std::string_view caption) {
  // Only the address of kind is kept, so it must refer to an object that outlives the record, as
  // the forms:: class objects passed by the table do.
  return {.name = name, .number = number, .kind = &kind, .container = container, .left = left, .top = top,
          .width = width, .height = height, .tab_index = tab_index, .hidden = hidden, .caption = caption};
}
// clang-format on

ControlRecord with_font(ControlRecord r, const forms::Font& font, forms::Color color) {
  r.font = font;
  r.text_color = color;
  return r;
}

// clang-format off
std::span<const Row> rows() {
  // Names are keys: handlers.cpp binds Picture1_Click and looks up Label5, OLE1 and OLE2 by these
  // spellings, and a child's container must match its frame's name, so a rename has to be made in
  // every place. Left and top count from the container: Picture2's 120 lies inside Frame2, which
  // itself starts at 3840. The no and tab columns are independent of row order; Label5 is the
  // seventh row, yet has number 1 and tab index 10.
  static const Row kRows[] = {
  //        name        no  class                           container left  top   width height tab hidden caption
    {control("Frame2",   2, forms::frame_class,            "",       3840, 360,  3135, 3735,  2, false, "Vaca com QUORVANA")},
    {control("Picture2", 3, forms::picture_box_class,      "Frame2", 120,  240,  2895, 2775,  3, false, {}),
     false, Stored::picture2},
    {control("Label3",   4, forms::label_class,            "Frame2", 240,  3120, 2415, 495,   6, false,
             "Se o som da sua vaca \xC3\xA9 esse, ent\xC3\xA3o sugerimos peixe.")},
    {control("Frame1",   5, forms::frame_class,            "",       360,  360,  3135, 3735,  0, false, "Vaca Normal")},
    {control("Picture1", 6, forms::picture_box_class,      "Frame1", 120,  240,  2895, 2775,  1, false, {}),
     false, Stored::picture1},
    {control("Label2",   7, forms::label_class,            "Frame1", 120,  3120, 2490, 435,   5, false,
             "Se sua vaca faz esse som, ent\xC3\xA3o manda ver no churrasco.")},
    {control("Label5",   1, forms::label_class,            "",       6480, 4200, 555,  195,  10, false, "Sobre..."),
     true},
    {control("OLE2",     8, forms::object_container_class, "",       6480, 4080, 615,  255,   9, true,  {}),
     false, Stored::ole2},
    {control("OLE1",     9, forms::object_container_class, "",       5880, 4080, 615,  255,   8, true,  {}),
     false, Stored::ole1},
    {with_font(control("Label4", 10, forms::label_class,   "",       240,  0,    6900, 300,   7, false,
                       "Como identificar se sua VACA sofre de \"QUORVANA\"..."), kTitleFont, kDarkRed),
     true},
    {control("Label1",  11, forms::label_class,            "",       0,    4200, 2505, 195,   4, false,
             "Clique nas fotos para ouvir os sons."),
     true},
  };
  return kRows;
}
// clang-format on

std::span<const std::uint8_t> stored_block(Stored stored) {
  const StoredMedia& m = stored_media();
  switch (stored) {
    case Stored::picture1:
      return m.picture1;
    case Stored::picture2:
      return m.picture2;
    case Stored::ole1:
      return m.ole1;
    case Stored::ole2:
      return m.ole2;
    // Listing none instead of using a default lets a compiler warn when a new Stored value has no
    // case. It ends in the empty span below.
    case Stored::none:
      break;
  }
  return {};
}

ControlRecord record_of(const Row& row) {
  // Changes a copy, since the rows are const and shared.
  ControlRecord r = row.record;
  r.fit_to_text = row.fit_to_text;
  // Pictures and sound objects go to different fields, so a new Stored value needs a place in one
  // of these two tests as well as in stored_block. Rows tagged none keep the record's own defaults
  // for both.
  if (row.stored == Stored::picture1 || row.stored == Stored::picture2) r.picture = stored_block(row.stored);
  if (row.stored == Stored::ole1 || row.stored == Stored::ole2) {
    r.object_class = "SoundRec";
    r.object_data = stored_block(row.stored);
  }
  return r;
}

}  // namespace

const forms::WindowDescription& form1_description() {
  // Built once, on the first call, and declared ahead of description because that initialiser
  // reads it.
  static const auto controls = [] {
    std::vector<ControlRecord> v;
    for (const Row& row : rows()) v.push_back(record_of(row));
    return v;
  }();
  static const forms::WindowDescription description{
      forms::WindowSettings{
          .name = "Form1",
          .caption = "Quorvana!!!",
          .units = forms::Units::twips,
          .border = forms::Border::fixed_single,
          .border_icons = true,
          .client_width = 7095,
          .client_height = 4410,
          .placement = forms::Placement::system_default,
          .font = kDefaultFont,
          .icon = stored_media().form1_icon,
      },
      controls,
  };
  return description;
}

}  // namespace cowsounds
