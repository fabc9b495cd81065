// dib.h: the parts shared by BMP and ICO files: the 40-byte info header, the
// 16-colour palette and the 4-bit pixel rows, stored bottom row first.
#pragma once

#include "byte_sink.h"
#include "canvas.h"

namespace zembrilo_media {

inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr std::uint32_t kPaletteSize = 16 * 4;

// Bytes in one stored row of a 4-bit picture: two pixels a byte, padded to 4 bytes.
std::uint32_t row_stride_4bpp(int width);
// Bytes in one stored row of a 1-bit mask, padded to 4 bytes.
std::uint32_t row_stride_1bpp(int width);

// stored_height is the picture's height in a BMP and twice it in an ICO (colour rows plus mask rows).
void put_info_header_4bpp(Bytes& out, const Canvas& canvas, int stored_height);
void put_system_palette(Bytes& out);
void put_pixel_rows_4bpp(Bytes& out, const Canvas& canvas);

}  // namespace zembrilo_media
