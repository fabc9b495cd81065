// ico_writer.h: encodes a masked canvas as an ICO file holding one 16-colour image.
#pragma once

#include "byte_sink.h"
#include "canvas.h"

namespace zembrilo_media {

// The canvas must be at most 256 pixels square. See-through pixels should hold
// black, so that the colour image leaves the screen under them unchanged.
Bytes encode_ico_4bpp(const MaskedCanvas& icon);

}  // namespace zembrilo_media
