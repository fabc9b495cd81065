// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// quorvana's picture blocks: the wrapper around a stored BMP or ICO, its
// checks, and the picture or icon decoded from what it wraps.
#include <gtest/gtest.h>

#include "cowsounds/picture_block.h"
#include "tests/support/media_builders.h"

namespace {

using namespace media_builders;

// A stored icon of two 4-bit images, 32 x 32 and 16 x 16.
Bytes two_image_icon() {
  const auto picture = [](int size) {
    forms::Image image{size, size, {}};
    for (int i = 0; i < size * size; ++i) image.pixels.push_back(0xFF000000u | system_palette()[i % 16]);
    return image;
  };
  const DibSpec icon{.bits = 4, .palette = system_palette(), .icon = true};
  return make_ico({{make_dib(picture(32), icon), 32}, {make_dib(picture(16), icon), 16}});
}

TEST(PictureBlock, UnwrapsTheFileAndDecodesByItsFirstBytes) {
  const auto photo = gradient(189, 3);
  const Bytes bmp = make_bmp(photo, {});
  Bytes block = picture_block(bmp);
  block.push_back(0xAB);  // bytes after the file are not part of it
  auto file = cowsounds::picture_file(block);
  ASSERT_TRUE(file) << file.error();
  EXPECT_EQ(file->data(), block.data() + 8);
  EXPECT_EQ(file->size(), bmp.size());
  auto image = cowsounds::read_picture_block(block);
  ASSERT_TRUE(image) << image.error();
  EXPECT_EQ(image->pixels, photo.pixels);

  auto icon = cowsounds::read_icon_block(picture_block(two_image_icon()));
  ASSERT_TRUE(icon) << icon.error();
  EXPECT_EQ(icon->images.size(), 2u);
}

TEST(PictureBlock, BadBlocksAreRejectedWithAReason) {
  const Bytes bmp_block = picture_block(make_bmp(gradient(2, 2), {}));
  const Bytes ico_block = picture_block(two_image_icon());
  Bytes wrong_tag = bmp_block;
  wrong_tag[1] = 0x75;
  Bytes too_long = bmp_block;
  poke32(too_long, 4, static_cast<std::uint32_t>(bmp_block.size() - 7));
  Bytes neither = picture_block({'G', 'I', 'F', '8'});
  struct Case {
    Bytes block;
    bool as_icon;
    const char* message;
  };
  const Case cases[] = {
      {Bytes(bmp_block.begin(), bmp_block.begin() + 7), false, "cut short"},
      {wrong_tag, false, "tag 6C 74 00 00"},
      {too_long, true, "runs past the end of the block"},
      {ico_block, false, "holds an icon, not a bitmap"},
      {bmp_block, true, "holds a bitmap, not an icon"},
      {neither, false, "neither a BMP nor an ICO"},
  };
  for (const Case& c : cases) {
    const std::string error =
        c.as_icon ? cowsounds::read_icon_block(c.block).error() : cowsounds::read_picture_block(c.block).error();
    EXPECT_NE(error.find(c.message), std::string::npos) << c.message << " / got: " << error;
  }
}

}  // namespace
