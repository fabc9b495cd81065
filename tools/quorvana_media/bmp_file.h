// 24-bit uncompressed BMP files.
#pragma once
#include "bytes.h"
#include "raster.h"

namespace qmedia {

// BITMAPINFOHEADER (40 bytes) for a bottom-up image; image_size is the size field.
void put_bitmap_info_header(Bytes& b, int width, int height, int bits, std::uint32_t image_size,
                            std::uint32_t colours_used);
// Complete BMP file: 14-byte file header, 40-byte info header, BGR rows bottom first padded to 4 bytes.
Bytes bmp_file(const Image& image);

}  // namespace qmedia
