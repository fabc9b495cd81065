// png_writer.h: encodes a masked canvas as a truecolour-with-alpha PNG file,
// see-through pixels fully transparent. No compression library: the image data
// goes into stored (uncompressed) deflate blocks.
#pragma once

#include "byte_sink.h"
#include "canvas.h"

namespace zembrilo_media {

Bytes encode_png_rgba(const MaskedCanvas& picture);

// Checksums PNG and zlib need, exposed for their own sake.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t adler32(const Bytes& data);

}  // namespace zembrilo_media
