// dib.cpp: writes the info header, palette and 4-bit pixel rows of a
// device-independent bitmap.
#include "dib.h"

#include "palette.h"

namespace zembrilo_media {

std::uint32_t row_stride_4bpp(int width) { return (static_cast<std::uint32_t>(width) * 4 + 31) / 32 * 4; }

std::uint32_t row_stride_1bpp(int width) { return (static_cast<std::uint32_t>(width) + 31) / 32 * 4; }

void put_info_header_4bpp(Bytes& out, const Canvas& canvas, int stored_height) {
  put_u32le(out, kInfoHeaderSize);
  put_u32le(out, static_cast<std::uint32_t>(canvas.width()));
  put_u32le(out, static_cast<std::uint32_t>(stored_height));  // positive: rows run bottom-up
  put_u16le(out, 1);                                          // planes
  put_u16le(out, 4);                                          // bits per pixel
  put_u32le(out, 0);                                          // no compression
  put_u32le(out, row_stride_4bpp(canvas.width()) * static_cast<std::uint32_t>(canvas.height()));
  put_u32le(out, 0);   // horizontal density: not recorded
  put_u32le(out, 0);   // vertical density: not recorded
  put_u32le(out, 16);  // colours used
  put_u32le(out, 0);   // all colours important
}

void put_system_palette(Bytes& out) {
  for (const Rgb& c : kSystemPalette) {
    put_u8(out, c.b);
    put_u8(out, c.g);
    put_u8(out, c.r);
    put_u8(out, 0);
  }
}

void put_pixel_rows_4bpp(Bytes& out, const Canvas& canvas) {
  const std::uint32_t stride = row_stride_4bpp(canvas.width());
  for (int y = canvas.height() - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < canvas.width(); ++x) {
      const int shift = (x % 2 == 0) ? 4 : 0;  // the left pixel of a pair is the high nibble
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>((canvas.at(x, y) & 0x0F) << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace zembrilo_media
