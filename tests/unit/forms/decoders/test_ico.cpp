// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Icon reading: images decoded from their own headers, the mask as alpha,
// picking a size.
#include <gtest/gtest.h>

#include "forms/decoders/ico.h"
#include "tests/support/media_builders.h"

namespace {

using namespace media_builders;

forms::Image palette_picture(int size, const std::vector<std::uint32_t>& palette) {
  forms::Image image{size, size, {}};
  for (int i = 0; i < size * size; ++i)
    image.pixels.push_back(0xFF000000u | palette[static_cast<std::size_t>(i * 7 % palette.size())]);
  return image;
}

struct WindowIcon {
  forms::Image small = palette_picture(32, system_palette());
  std::vector<std::uint32_t> big_palette = [] {
    std::vector<std::uint32_t> p;
    for (std::uint32_t i = 0; i < 256; ++i) p.push_back(i * 0x010203u & 0xFFFFFF);
    return p;
  }();
  forms::Image big = palette_picture(48, std::vector<std::uint32_t>(big_palette.begin(), big_palette.begin() + 54));
  Bytes file = make_ico({{make_dib(small, {.bits = 4, .palette = system_palette(), .icon = true}), 32},
                         {make_dib(big, {.bits = 8, .palette = big_palette, .icon = true}), 48}});
};

// Like the window icon: a 4-bit 32 x 32 and an 8-bit 48 x 48 image, directory planes and bit count 0, clear masks.
TEST(Ico, ImagesDecodeFromTheirOwnHeadersAndClearMasksAreOpaque) {
  WindowIcon w;
  auto icon = forms::decode_ico(w.file);
  ASSERT_TRUE(icon) << icon.error();
  ASSERT_EQ(icon->images.size(), 2u);
  EXPECT_EQ(icon->images[0].pixels, w.small.pixels);
  EXPECT_EQ(icon->images[1].pixels, w.big.pixels);
  EXPECT_EQ(icon->images[1].width, 48);
  for (const auto& image : icon->images) {
    for (std::uint32_t p : image.pixels) ASSERT_EQ(p >> 24, 0xFFu);
  }
}

TEST(Ico, MaskedPixelsAreTransparent) {
  std::vector<bool> mask(16 * 16, false);
  mask[5] = true;
  auto icon = forms::decode_ico(
      make_ico({{make_dib(palette_picture(16, system_palette()),
                          {.bits = 4, .palette = system_palette(), .icon = true, .transparent = mask}),
                 16}}));
  ASSERT_TRUE(icon) << icon.error();
  EXPECT_EQ(icon->images[0].pixels[5] >> 24, 0u);
  EXPECT_EQ(icon->images[0].pixels[6] >> 24, 0xFFu);
}

TEST(Ico, NearestImagePicksTheClosestSize) {
  forms::Icon icon;
  for (int size : {16, 32, 48})
    icon.images.push_back(forms::Image{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))});
  EXPECT_EQ(forms::nearest_image(icon, 32)->width, 32);
  EXPECT_EQ(forms::nearest_image(icon, 40)->width, 48);  // a tie goes to the larger
  EXPECT_EQ(forms::nearest_image(icon, 20)->width, 16);
  EXPECT_EQ(forms::nearest_image(icon, 256)->width, 48);
  EXPECT_EQ(forms::nearest_image(forms::Icon{}, 32), nullptr);
}

TEST(Ico, BadDirectoriesAreRejectedWithAReason) {
  const Bytes good = WindowIcon{}.file;
  auto with = [&good](std::size_t at, std::uint32_t value, std::size_t bytes = 2) {
    Bytes b = good;
    for (std::size_t i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return b;
  };
  Bytes png = good;
  // Written byte by byte through at(): GCC 14 takes a copy to an iterator
  // into a vector it cannot size for a write past its end.
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G'};
  for (std::size_t i = 0; i < std::size(signature); ++i) png.at(38 + i) = signature[i];
  const std::pair<Bytes, const char*> cases[] = {
      {Bytes(good.begin(), good.begin() + 5), "cut short"},
      {with(2, 2), "type 2"},
      {with(4, 0), "no images"},
      {Bytes(good.begin(), good.begin() + 30), "2 entries is cut short"},
      {with(6 + 16 + 12, static_cast<std::uint32_t>(good.size()), 4), "icon image 2: "},
      {with(6 + 8, 0xFFFFFFFF, 4), "run past the end"},
      {png, "PNG"},
  };
  for (const auto& [file, message] : cases) {
    auto icon = forms::decode_ico(file);
    ASSERT_FALSE(icon) << message;
    EXPECT_NE(icon.error().find(message), std::string::npos) << icon.error();
  }
}

}  // namespace
