// bmp_writer.h: encodes a canvas as a 16-colour BMP file with the system palette.
#pragma once

#include "byte_sink.h"
#include "canvas.h"

namespace zembrilo_media {

Bytes encode_bmp_4bpp(const Canvas& canvas);

}  // namespace zembrilo_media
