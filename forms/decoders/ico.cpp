// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ICO decoding: directory checks, then each entry's image from its own bitmap header.
#include "forms/decoders/ico.h"

#include <cstdlib>
#include <string>

#include "forms/decoders/byte_reader.h"
#include "forms/decoders/dib.h"

namespace forms {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

bool is_png(std::span<const std::uint8_t> image) {
  return image.size() >= 4 && image[0] == 0x89 && image[1] == 'P' && image[2] == 'N' && image[3] == 'G';
}

// `entry` is one 16-byte directory entry; its image lies elsewhere in `file`.
Result<Image> decode_entry(std::span<const std::uint8_t> file, std::span<const std::uint8_t> entry) {
  ByteReader e(entry, 8);  // width, height, colours, reserved, planes and bit count come first
  const std::uint32_t length = e.le32();
  const std::uint32_t offset = e.le32();
  ByteReader in(file, offset);
  const auto image = in.take(length);
  if (!e.ok() || !in.ok()) {
    return fail(std::to_string(length) + " bytes at offset " + std::to_string(offset) +
                " run past the end of the file");
  }
  if (is_png(image)) return fail("PNG images are not supported");
  return decode_dib(image, DibKind::icon);
}

}  // namespace

Result<Icon> decode_ico(std::span<const std::uint8_t> file) {
  if (file.size() < kDirectorySize) return fail("icon directory is cut short");
  ByteReader r(file);
  if (r.le16() != 0) return fail("icon directory's reserved field is not 0");
  const auto type = r.le16();
  if (type != 1) return fail("icon directory has type " + std::to_string(type) + ", not 1 (icon)");
  const std::size_t count = r.le16();
  if (count == 0) return fail("icon directory lists no images");
  const auto entries = r.take(count * kEntrySize);
  if (!r.ok()) return fail("icon directory of " + std::to_string(count) + " entries is cut short");
  Icon icon;
  for (std::size_t i = 0; i < count; ++i) {
    auto image = decode_entry(file, entries.subspan(i * kEntrySize, kEntrySize));
    if (!image) return fail("icon image " + std::to_string(i + 1) + ": " + image.error());
    icon.images.push_back(std::move(image).value());
  }
  return icon;
}

}  // namespace forms
