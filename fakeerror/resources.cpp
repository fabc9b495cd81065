// Decoding zembrilo's embedded media into application resources.
#include "fakeerror/resources.h"

#include <cstdio>

#include "fakeerror/tform1.h"
#include "forms/decoders/ico.h"
#include "zembrilo_media.h"

namespace fakeerror {

namespace {

void add_glyph(forms::ButtonGlyphs& glyphs, forms::ButtonKind kind, std::span<const std::uint8_t> bmp) {
  auto glyph = forms::read_glyph_bmp(bmp);
  if (glyph)
    glyphs[kind] = std::move(glyph).value();
  else
    std::fprintf(stderr, "zembrilo: %s\n", glyph.error().c_str());
}

forms::Image main_icon() {
  auto icon = forms::decode_ico(zembrilo::media::main_icon_ico);
  if (!icon) return {};
  const forms::Image* image = forms::nearest_image(icon.value(), 32);
  return image ? *image : forms::Image{};
}

}  // namespace

forms::ApplicationResources zembrilo_resources() {
  static const forms::FormResource forms_stored[] = {{kTForm1Resource, &tform1_description()}};
  forms::ApplicationResources r;
  r.forms = forms_stored;
  add_glyph(r.glyphs, forms::ButtonKind::yes, zembrilo::media::glyph_yes_bmp);
  add_glyph(r.glyphs, forms::ButtonKind::no, zembrilo::media::glyph_no_bmp);
  r.icon = main_icon();
  return r;
}

}  // namespace fakeerror
