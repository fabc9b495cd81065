// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// zembrilo's stored resources and the readers of their media.
#include "fakeerror/resources.h"

#include "fakeerror/tform1.h"
#include "forms/decoders/dib.h"
#include "forms/decoders/ico.h"
#include "zembrilo_media.h"

namespace fakeerror {

forms::MediaReaders media_readers() {
  forms::MediaReaders readers;
  readers.picture = [](std::span<const std::uint8_t> bmp) { return forms::decode_bmp(bmp); };  // opaque
  readers.icon = [](std::span<const std::uint8_t> ico) { return forms::decode_ico(ico); };
  return readers;
}

forms::ApplicationResources zembrilo_resources() {
  static const forms::FormResource forms_stored[] = {{kTForm1Resource, &tform1_description()}};
  static const forms::StoredGlyph glyphs[] = {
      {forms::ButtonKind::yes, "btnSim glyph", fakeerror::media::glyph_yes_bmp},
      {forms::ButtonKind::no, "btnNao glyph", fakeerror::media::glyph_no_bmp},
  };
  return {forms_stored, media_readers(), glyphs, fakeerror::media::main_icon_ico};
}

}  // namespace fakeerror
