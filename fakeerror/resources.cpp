// Decoding zembrilo's embedded media into application resources.
#include "fakeerror/resources.h"

#include <string>
#include <string_view>

#include "fakeerror/tform1.h"
#include "forms/decoders/ico.h"
#include "zembrilo_media.h"

namespace fakeerror {

namespace {

void add_glyph(forms::ApplicationResources& r, forms::ButtonKind kind, std::string_view name,
               std::span<const std::uint8_t> bmp) {
  auto glyph = forms::read_glyph_bmp(bmp);
  if (glyph)
    r.glyphs[kind] = std::move(glyph).value();
  else
    r.media_errors.push_back(std::string(name) + ": " + glyph.error());
}

void add_main_icon(forms::ApplicationResources& r) {
  auto icon = forms::decode_ico(fakeerror::media::main_icon_ico);
  if (!icon) {
    r.media_errors.push_back("MAINICON: " + icon.error());
    return;
  }
  if (const forms::Image* image = forms::nearest_image(icon.value(), 32)) r.icon = *image;
}

}  // namespace

forms::ApplicationResources zembrilo_resources() {
  static const forms::FormResource forms_stored[] = {{kTForm1Resource, &tform1_description()}};
  forms::ApplicationResources r;
  r.forms = forms_stored;
  add_glyph(r, forms::ButtonKind::yes, "btnSim glyph", fakeerror::media::glyph_yes_bmp);
  add_glyph(r, forms::ButtonKind::no, "btnNao glyph", fakeerror::media::glyph_no_bmp);
  add_main_icon(r);
  return r;
}

}  // namespace fakeerror
