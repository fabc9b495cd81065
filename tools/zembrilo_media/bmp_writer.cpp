// bmp_writer.cpp: a 14-byte file header followed by the bitmap's info header,
// palette and bottom-up pixel rows.
#include "bmp_writer.h"

#include "dib.h"

namespace zembrilo_media {

Bytes encode_bmp_4bpp(const Canvas& canvas) {
  constexpr std::uint32_t kFileHeaderSize = 14;
  const std::uint32_t pixel_offset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
  const std::uint32_t file_size =
      pixel_offset + row_stride_4bpp(canvas.width()) * static_cast<std::uint32_t>(canvas.height());

  Bytes out;
  put_text(out, "BM");
  put_u32le(out, file_size);
  put_u32le(out, 0);  // two reserved words
  put_u32le(out, pixel_offset);
  put_info_header_4bpp(out, canvas, canvas.height());
  put_system_palette(out);
  put_pixel_rows_4bpp(out, canvas);
  return out;
}

}  // namespace zembrilo_media
