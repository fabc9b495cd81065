// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Picture block unwrapping; the file's own first bytes say whether it is a BMP or an ICO.
#include "cowsounds/picture_block.h"

#include <string>

#include "forms/decoders/byte_reader.h"
#include "forms/decoders/dib.h"

namespace cowsounds {
namespace {

// Unwraps a tagged, length-prefixed block and hands the file inside it to the matching decoder.
// Both readers go through picture_file first, which checks the wrapper and returns a view, and
// then test the file's leading bytes before decoding. No state is kept between calls, and a failed
// check comes back as a result with a message.
constexpr std::size_t kBlockHeaderSize = 8;

bool starts_as_bmp(std::span<const std::uint8_t> file) { return file.size() >= 2 && file[0] == 'B' && file[1] == 'M'; }

bool starts_as_ico(std::span<const std::uint8_t> file) {
  return file.size() >= 4 && file[0] == 0 && file[1] == 0 && file[2] == 1 && file[3] == 0;
}

}  // namespace

forms::Result<std::span<const std::uint8_t>> picture_file(std::span<const std::uint8_t> block) {
  if (block.size() < kBlockHeaderSize)
    return forms::fail("picture block is cut short: " + std::to_string(block.size()) + " bytes");
  // The tag fills bytes 0 to 3 and the length bytes 4 to 7, so the size check has to come before
  // these reads.
  if (block[0] != 0x6C || block[1] != 0x74 || block[2] != 0 || block[3] != 0) {
    return forms::fail("picture block does not start with the tag 6C 74 00 00");
  }
  const std::uint32_t length = forms::ByteReader(block, 4).le32();
  forms::ByteReader r(block, kBlockHeaderSize);
  const auto file = r.take(length);
  // A length beyond the remaining bytes fails here: a 20-byte block has room for a file of at most
  // 12. Bytes left over after the file are ignored.
  if (!r.ok()) {
    return forms::fail("picture block's file length " + std::to_string(length) + " runs past the end of the block");
  }
  return file;
}

forms::Result<forms::Image> read_picture_block(std::span<const std::uint8_t> block) {
  auto file = picture_file(block);
  if (!file) return forms::fail(file.error());
  // The other known kind is tested first, so a misplaced icon gets a more exact message than
  // unknown bytes do.
  if (starts_as_ico(*file)) return forms::fail("picture block holds an icon, not a bitmap");
  if (!starts_as_bmp(*file)) return forms::fail("picture block holds neither a BMP nor an ICO file");
  return forms::decode_bmp(*file);
}

forms::Result<forms::Icon> read_icon_block(std::span<const std::uint8_t> block) {
  auto file = picture_file(block);
  if (!file) return forms::fail(file.error());
  if (starts_as_bmp(*file)) return forms::fail("picture block holds a bitmap, not an icon");
  if (!starts_as_ico(*file)) return forms::fail("picture block holds neither a BMP nor an ICO file");
  return forms::decode_ico(*file);
}

}  // namespace cowsounds
