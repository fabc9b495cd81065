// ico_writer.cpp: the icon directory with its single entry, then the image as
// a bitmap of double height: 4-bit colour rows followed by the 1-bit AND mask
// (a set bit lets the screen show through).
#include "ico_writer.h"

#include "dib.h"

namespace zembrilo_media {
namespace {

void put_directory(Bytes& out, const Canvas& image, std::uint32_t image_size) {
  constexpr std::uint32_t kDirectorySize = 6 + 16;
  put_u16le(out, 0);                                              // reserved
  put_u16le(out, 1);                                              // type: icon
  put_u16le(out, 1);                                              // one image
  put_u8(out, static_cast<std::uint32_t>(image.width()) & 0xFF);  // 256 is stored as 0
  put_u8(out, static_cast<std::uint32_t>(image.height()) & 0xFF);
  put_u8(out, 16);    // colours in the palette
  put_u8(out, 0);     // reserved
  put_u16le(out, 1);  // planes
  put_u16le(out, 4);  // bits per pixel
  put_u32le(out, image_size);
  put_u32le(out, kDirectorySize);
}

void put_and_mask(Bytes& out, const MaskedCanvas& icon) {
  const int width = icon.image.width();
  const std::uint32_t stride = row_stride_1bpp(width);
  for (int y = icon.image.height() - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < width; ++x) {
      if (!icon.is_opaque(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

Bytes encode_ico_4bpp(const MaskedCanvas& icon) {
  const Canvas& image = icon.image;
  const auto height = static_cast<std::uint32_t>(image.height());
  const std::uint32_t image_size = kInfoHeaderSize + kPaletteSize + row_stride_4bpp(image.width()) * height +
                                   row_stride_1bpp(image.width()) * height;
  Bytes out;
  put_directory(out, image, image_size);
  put_info_header_4bpp(out, image, image.height() * 2);
  put_system_palette(out);
  put_pixel_rows_4bpp(out, image);
  put_and_mask(out, icon);
  return out;
}

}  // namespace zembrilo_media
