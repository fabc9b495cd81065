// Form1 as data: the window's settings and its eleven controls in creation
// order, frames followed at once by their children. Lengths are twips.
#include "cowsounds/form1.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "cowsounds/media.h"
#include "forms/classic/controls.h"
#include "forms/host/form_host.h"

namespace cowsounds {

namespace {

using forms::ControlRecord;

const forms::Font kDefaultFont = forms::font_in_points("MS Sans Serif", 8);
const forms::Font kTitleFont = forms::font_in_points("MS Sans Serif", 12, 700);
constexpr forms::Color kDarkRed = forms::rgb(128, 0, 0);

// clang-format off
const ControlRecord kControls[] = {
//  name        no  class                         container  left  top   width height tab hidden caption
  {"Frame2",    2,  &forms::frame_class,           "",        3840, 360,  3135, 3735,  2, false, "Vaca com QUORVANA"},
  {"Picture2",  3,  &forms::picture_box_class,     "Frame2",  120,  240,  2895, 2775,  3, false, {}},
  {"Label3",    4,  &forms::label_class,           "Frame2",  240,  3120, 2415, 495,   6, false,
   "Se o som da sua vaca \xC3\xA9 esse, ent\xC3\xA3o sugerimos peixe."},
  {"Frame1",    5,  &forms::frame_class,           "",        360,  360,  3135, 3735,  0, false, "Vaca Normal"},
  {"Picture1",  6,  &forms::picture_box_class,     "Frame1",  120,  240,  2895, 2775,  1, false, {}},
  {"Label2",    7,  &forms::label_class,           "Frame1",  120,  3120, 2490, 435,   5, false,
   "Se sua vaca faz esse som, ent\xC3\xA3o manda ver no churrasco."},
  {"Label5",    1,  &forms::label_class,           "",        6480, 4200, 555,  195,  10, false, "Sobre..."},
  {"OLE2",      8,  &forms::object_container_class, "",        6480, 4080, 615,  255,   9, true,  {}},
  {"OLE1",      9,  &forms::object_container_class, "",        5880, 4080, 615,  255,   8, true,  {}},
  {"Label4",    10, &forms::label_class,           "",        240,  0,    6900, 300,   7, false,
   "Como identificar se sua VACA sofre de \"QUORVANA\"..."},
  {"Label1",    11, &forms::label_class,           "",        0,    4200, 2505, 195,   4, false,
   "Clique nas fotos para ouvir os sons."},
};
// clang-format on

// What the controls hold beyond name, kind, place and caption: their own
// fonts and colours, fitting to the text, and the stored media.
enum class Stored { none, picture1, picture2, ole1, ole2 };

struct Content {
  std::string_view name;
  std::optional<forms::Font> font;
  std::optional<forms::Color> text_color;
  bool fit_to_text = false;
  Stored stored = Stored::none;
};

// clang-format off
const Content kContent[] = {
//  name        font        text colour  fit to text  stored media
  {"Picture2",  {},         {},          false,       Stored::picture2},
  {"Picture1",  {},         {},          false,       Stored::picture1},
  {"Label5",    {},         {},          true},
  {"OLE2",      {},         {},          false,       Stored::ole2},
  {"OLE1",      {},         {},          false,       Stored::ole1},
  {"Label4",    kTitleFont, kDarkRed,    true},
  {"Label1",    {},         {},          true},
};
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
    case Stored::none:
      break;
  }
  return {};
}

// A row of kContent naming no control of kControls is a fault in this file:
// it stops the program (and every test that builds Form1) with the name.
void check_content_names() {
  for (const Content& c : kContent) {
    const auto named = [&c](const ControlRecord& r) { return r.name == c.name; };
    if (std::none_of(std::begin(kControls), std::end(kControls), named)) {
      std::fprintf(stderr, "Form1: contents for \"%.*s\", which is not a control\n", static_cast<int>(c.name.size()),
                   c.name.data());
      std::abort();
    }
  }
}

ControlRecord with_content(ControlRecord r) {
  for (const Content& c : kContent) {
    if (c.name != r.name) continue;
    r.font = c.font;
    r.text_color = c.text_color;
    r.fit_to_text = c.fit_to_text;
    if (c.stored == Stored::picture1 || c.stored == Stored::picture2) r.picture = stored_block(c.stored);
    if (c.stored == Stored::ole1 || c.stored == Stored::ole2) {
      r.object_class = "SoundRec";
      r.object_data = stored_block(c.stored);
    }
  }
  return r;
}

}  // namespace

const forms::WindowDescription& form1_description() {
  static const auto controls = [] {
    check_content_names();
    std::vector<ControlRecord> v;
    for (const ControlRecord& r : kControls) v.push_back(with_content(r));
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
