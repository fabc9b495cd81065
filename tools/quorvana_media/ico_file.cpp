// ICO file writer: directory of two entries (planes and bit count left 0, each
// image's own header gives its depth), then the images bottom row first with
// an all-clear transparency mask.
#include "ico_file.h"

#include "bmp_file.h"

namespace qmedia {

namespace {
std::uint32_t row_bytes(int width, int bits) { return ((static_cast<std::uint32_t>(width * bits) + 31) / 32) * 4; }
}  // namespace

Bytes icon_image(const IndexedImage& image, int bits) {
  const std::uint32_t colour_row = row_bytes(image.width, bits), mask_row = row_bytes(image.width, 1);
  const std::uint32_t rows = static_cast<std::uint32_t>(image.height);
  Bytes b;
  put_bitmap_info_header(b, image.width, image.height * 2, bits, (colour_row + mask_row) * rows, 0);
  for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
    const Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{0, 0, 0};
    put_u8(b, c[2]);
    put_u8(b, c[1]);
    put_u8(b, c[0]);
    put_u8(b, 0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(colour_row, 0);
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t v = image.index[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x];
      if (bits == 8) {
        row[static_cast<std::size_t>(x)] = v;
      } else {
        row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? v << 4 : v);
      }
    }
    put_bytes(b, row);
  }
  b.resize(b.size() + mask_row * rows, 0);  // every pixel opaque
  return b;
}

Bytes ico_file(const IndexedImage& small16, const IndexedImage& large256) {
  const Bytes first = icon_image(small16, 4), second = icon_image(large256, 8);
  Bytes b;
  put_u16(b, 0);
  put_u16(b, 1);  // icon
  put_u16(b, 2);  // two images
  const std::uint32_t first_offset = 6 + 2 * 16;
  struct Entry {
    int size;
    unsigned colour_count;
    const Bytes& bytes;
    std::uint32_t offset;
  };
  for (const Entry& e : {Entry{small16.width, 16, first, first_offset},
                         Entry{large256.width, 0, second, first_offset + static_cast<std::uint32_t>(first.size())}}) {
    put_u8(b, static_cast<unsigned>(e.size));
    put_u8(b, static_cast<unsigned>(e.size));
    put_u8(b, e.colour_count);
    put_u8(b, 0);
    put_u16(b, 0);  // planes
    put_u16(b, 0);  // bit count
    put_u32(b, static_cast<std::uint32_t>(e.bytes.size()));
    put_u32(b, e.offset);
  }
  put_bytes(b, first);
  put_bytes(b, second);
  return b;
}

}  // namespace qmedia
