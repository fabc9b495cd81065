// 24-bit uncompressed BMP files, bottom row first, rows padded to 4 bytes.
#include "bmp_file.h"

#include <fstream>

namespace qmedia {

bool write_file(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

void put_bitmap_info_header(Bytes& b, int width, int height, int bits, std::uint32_t image_size,
                            std::uint32_t colours_used) {
  put_u32(b, 40);
  put_i32(b, width);
  put_i32(b, height);
  put_u16(b, 1);  // planes
  put_u16(b, static_cast<unsigned>(bits));
  put_u32(b, 0);  // no compression
  put_u32(b, image_size);
  put_i32(b, 0);  // resolution
  put_i32(b, 0);
  put_u32(b, colours_used);
  put_u32(b, 0);  // colours important
}

Bytes bmp_file(const Image& image) {
  const std::uint32_t stride = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
  const std::uint32_t image_size = stride * static_cast<std::uint32_t>(image.height);
  Bytes b;
  put_text(b, "BM");
  put_u32(b, 54 + image_size);
  put_u32(b, 0);  // two reserved words
  put_u32(b, 54);
  put_bitmap_info_header(b, image.width, image.height, 24, image_size, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.pixel(x, y);
      put_u8(b, p[2]);
      put_u8(b, p[1]);
      put_u8(b, p[0]);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < stride; ++pad) put_u8(b, 0);
  }
  return b;
}

}  // namespace qmedia
