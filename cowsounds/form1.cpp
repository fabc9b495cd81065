// Form1 as data: the window's settings and its eleven controls in creation
// order, frames followed at once by their children. Lengths are twips.
#include "cowsounds/form1.h"

#include "cowsounds/media.h"

namespace cowsounds {

namespace {

using forms::BorderStyle;
using forms::ControlKind;
using forms::ControlRecord;

const forms::Font kDefaultFont = forms::font_in_points("MS Sans Serif", 8);
const forms::Font kTitleFont = forms::font_in_points("MS Sans Serif", 12, 700);
constexpr forms::Color kDarkRed = forms::rgb(128, 0, 0);

// clang-format off
const ControlRecord kControls[] = {
//  name        no  kind                          container  left  top   width height tab hidden caption
  {"Frame2",    2,  ControlKind::frame,            "",        3840, 360,  3135, 3735,  2, false, "Vaca com QUORVANA"},
  {"Picture2",  3,  ControlKind::picture_box,      "Frame2",  120,  240,  2895, 2775,  3, false, {}},
  {"Label3",    4,  ControlKind::label,            "Frame2",  240,  3120, 2415, 495,   6, false,
   "Se o som da sua vaca \xC3\xA9 esse, ent\xC3\xA3o sugerimos peixe."},
  {"Frame1",    5,  ControlKind::frame,            "",        360,  360,  3135, 3735,  0, false, "Vaca Normal"},
  {"Picture1",  6,  ControlKind::picture_box,      "Frame1",  120,  240,  2895, 2775,  1, false, {}},
  {"Label2",    7,  ControlKind::label,            "Frame1",  120,  3120, 2490, 435,   5, false,
   "Se sua vaca faz esse som, ent\xC3\xA3o manda ver no churrasco."},
  {"Label5",    1,  ControlKind::label,            "",        6480, 4200, 555,  195,  10, false, "Sobre..."},
  {"OLE2",      8,  ControlKind::object_container, "",        6480, 4080, 615,  255,   9, true,  {}},
  {"OLE1",      9,  ControlKind::object_container, "",        5880, 4080, 615,  255,   8, true,  {}},
  {"Label4",    10, ControlKind::label,            "",        240,  0,    6900, 300,   7, false,
   "Como identificar se sua VACA sofre de \"QUORVANA\"..."},
  {"Label1",    11, ControlKind::label,            "",        0,    4200, 2505, 195,   4, false,
   "Clique nas fotos para ouvir os sons."},
};
// clang-format on

// Settings beyond name, kind, place and caption.
ControlRecord with_content(ControlRecord r) {
  const auto& m = stored_media();
  if (r.name == "Picture1") r.picture = m.picture1;
  if (r.name == "Picture2") r.picture = m.picture2;
  if (r.name == "OLE1" || r.name == "OLE2") {
    r.object_class = "SoundRec";
    r.object_data = r.name == "OLE1" ? m.ole1 : m.ole2;
  }
  if (r.name == "Label5" || r.name == "Label1") r.fit_to_text = true;
  if (r.name == "Label4") {
    r.fit_to_text = true;
    r.font = kTitleFont;
    r.text_color = kDarkRed;
  }
  r.border = BorderStyle::none;
  return r;
}

}  // namespace

const forms::WindowDescription& form1_description() {
  static const auto controls = [] {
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
