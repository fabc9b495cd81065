// Minimal PNG writer: 8-bit RGB, one IDAT of stored (uncompressed) deflate blocks.
#pragma once
#include "bytes.h"
#include "raster.h"

namespace qmedia {

Bytes png_file(const Image& image);

}  // namespace qmedia
