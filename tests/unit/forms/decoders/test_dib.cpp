// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Bitmap decoding: row padding, row order, colour order, palettes, the icon mask and bad headers.
#include <gtest/gtest.h>

#include "forms/decoders/dib.h"
#include "tests/support/media_builders.h"

namespace {

using namespace media_builders;
using forms::argb;

// Sizes come first, so the loops stay within both images. A failed ASSERT returns from this helper
// only, at the first differing pixel; the calling test runs on, and its SCOPED_TRACE, where it has
// one, names the case.
void expect_same(const forms::Image& got, const forms::Image& want) {
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  for (int y = 0; y < want.height; ++y) {
    for (int x = 0; x < want.width; ++x) ASSERT_EQ(got.at(x, y), want.at(x, y)) << "at " << x << "," << y;
  }
}

// A 2 x 2 24-bit BMP written out by hand: rows bottom first, blue-green-red, 2 pad bytes per row.
TEST(Dib, HandWrittenBmpIsBottomUpAndBlueGreenRed) {
  // Sizes by hand: two pixels take 6 bytes, padded to 8, so two rows take 16. The pixels start at
  // 14 + 40 = 54 and the file ends at 54 + 16 = 70. The pad bytes are 0xEE, not zero, so that
  // padding read as colour shows up.
  const Bytes file = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                      40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xEE, 0xEE,  // bottom row: red,
                                                                                               // green, pad
                      0xFF, 0x00, 0x00, 0x10, 0x20, 0x30, 0xEE, 0xEE};  // top row: blue, (48, 32, 16), pad
  auto image = forms::decode_bmp(file);
  ASSERT_TRUE(image) << image.error();
  // Row 0 of the decoded image is the top one, which the file stores last. The bytes 10 20 30
  // there are blue, green, red, hence argb(0x30, 0x20, 0x10).
  EXPECT_EQ(image->at(0, 0), argb(0, 0, 255));
  EXPECT_EQ(image->at(1, 0), argb(0x30, 0x20, 0x10));
  EXPECT_EQ(image->at(0, 1), argb(255, 0, 0));
  EXPECT_EQ(image->at(1, 1), argb(0, 255, 0));
}

// Widths 1 to 5 give every amount of row padding; a wrong stride would slant the picture.
TEST(Dib, Bmp24AnyPaddingAndEitherRowOrderDecodesWithoutSlant) {
  // Three bytes per pixel rounded up to a multiple of four: width 1 pads 1 byte, 2 pads 2, 3 pads
  // 3, 4 pads none. The wide pair repeats this on long rows: 189 * 3 = 567 pads 1, 188 * 3 = 564
  // pads none.
  for (int width : {1, 2, 3, 4, 5, 189, 188}) {
    // Both row orders must give the same image, since only the storage differs.
    for (bool top_down : {false, true}) {
      SCOPED_TRACE(testing::Message() << "width " << width << (top_down ? " top-down" : " bottom-up"));
      const auto want = gradient(width, 7);
      auto image = forms::decode_bmp(make_bmp(want, {.top_down = top_down}));
      ASSERT_TRUE(image) << image.error();
      expect_same(*image, want);
    }
  }
}

TEST(Dib, IndexedDepthsUseThePalette) {
  const auto palette = system_palette();
  for (int bits : {1, 4, 8}) {
    // These widths end rows inside a byte as well as inside a four-byte group. At 1 bit, 9 pixels
    // need two bytes and 33 need five, padded to eight; at 4 bits, 7 and 9 leave half a byte
    // unused.
    for (int width : {1, 7, 9, 33}) {
      SCOPED_TRACE(testing::Message() << bits << " bits, width " << width);
      forms::Image want{width, 5, {}};
      for (int i = 0; i < width * 5; ++i) {
        // The step of 5 makes neighbouring pixels use different indices, and i / width adds the
        // row number. With 16 colours and width 9, pixel 10 lies in row 1 and gets (50 + 1) % 16 =
        // 3.
        const std::uint32_t c = palette[static_cast<std::size_t>((i * 5 + i / width) % (bits == 1 ? 2 : 16))];
        want.pixels.push_back(0xFF000000u | c);
      }
      const std::vector<std::uint32_t> table(palette.begin(), palette.begin() + (bits == 1 ? 2 : 16));
      // A colour count of 0 means the full table for the depth: 2 entries at 1 bit, 16 at 4 bits.
      // At 8 bits it would mean 256, so the 16 entries have to be declared.
      auto image =
          forms::decode_dib(make_dib(want, {.bits = bits, .palette = table, .colours_used = bits == 8 ? 16u : 0u}));
      ASSERT_TRUE(image) << image.error();
      expect_same(*image, want);
    }
  }
}

// The warning sign's form: 4 bits, bottom-up, standard palette. Written out by hand, 3 x 2.
TEST(Dib, HandWrittenFourBitDib) {
  Bytes dib = {40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 4, 0};
  // The rest of the header is zero, which means no compression and, with a colour count of 0, all
  // 16 palette entries.
  dib.resize(40, 0);
  for (std::uint32_t c : system_palette()) put32(dib, c);
  // Three 4-bit pixels fill a byte and a half, padded to four bytes per row. The high half is the
  // left pixel: 0x7B is index 7, then 11.
  for (std::uint8_t b : {0x7B, 0x00, 0, 0, 0x03, 0xF0, 0, 0})
    dib.push_back(b);  // bottom: silver yellow black; top: black olive white
  auto image = forms::decode_dib(dib);
  ASSERT_TRUE(image) << image.error();
  EXPECT_EQ(image->at(0, 0), argb(0, 0, 0));
  EXPECT_EQ(image->at(1, 0), argb(128, 128, 0));
  EXPECT_EQ(image->at(2, 0), argb(255, 255, 255));
  EXPECT_EQ(image->at(0, 1), argb(192, 192, 192));
  EXPECT_EQ(image->at(1, 1), argb(255, 255, 0));
  EXPECT_EQ(image->at(2, 1), argb(0, 0, 0));
}

// Pixels start right after the declared entries, here at 40 + 3 * 4 = 52. Assuming the full 256
// entries of an 8-bit image would look for them at 40 + 1024.
TEST(Dib, ShortPaletteFromColoursUsedMovesThePixels) {
  const std::vector<std::uint32_t> palette = {0x102030, 0x405060, 0x708090};
  forms::Image want{3, 2, {}};
  for (int i = 0; i < 6; ++i) want.pixels.push_back(0xFF000000u | palette[static_cast<std::size_t>(i % 3)]);
  auto image = forms::decode_dib(make_dib(want, {.bits = 8, .palette = palette, .colours_used = 3}));
  ASSERT_TRUE(image) << image.error();
  expect_same(*image, want);
}

TEST(Dib, IconMaskBecomesAlphaAndAClearMaskIsOpaque) {
  const auto colours = gradient(9, 4);
  std::vector<bool> mask(36, false);
  // In a 9-pixel row these are (0, 0), (1, 1) and (8, 3). Column 8 falls in the second byte of its
  // mask row, and three different rows show a mask read upside down.
  mask[0] = mask[10] = mask[35] = true;
  auto masked = forms::decode_dib(make_dib(colours, {.icon = true, .transparent = mask}), forms::DibKind::icon);
  ASSERT_TRUE(masked) << masked.error();
  // An icon's header counts colour rows and mask rows together, 8 here; the decoded image keeps
  // only the 4 colour rows.
  ASSERT_EQ(masked->height, 4);
  for (std::size_t i = 0; i < 36; ++i) {
    EXPECT_EQ(masked->pixels[i] >> 24, mask[i] ? 0u : 255u) << i;
    // The mask changes alpha alone; the colour beneath a transparent pixel is kept.
    EXPECT_EQ(masked->pixels[i] & 0xFFFFFF, colours.pixels[i] & 0xFFFFFF) << i;
  }
  auto clear = forms::decode_dib(make_dib(colours, {.icon = true}), forms::DibKind::icon);
  ASSERT_TRUE(clear) << clear.error();
  expect_same(*clear, colours);
}

// One way to spoil a valid bitmap. value is used only when cut is false, and message is a part of
// the expected error, not its whole text.
struct BadDib {
  const char* name;
  std::size_t at;  // byte of the info header to change, or the new size when `cut`
  std::uint32_t value;
  bool cut;
  const char* message;
};

TEST(Dib, BadHeadersAndDataAreRejectedWithAReason) {
  const auto base = make_dib(gradient(3, 2), {.bits = 4, .palette = system_palette()});
  // Offsets refer to a base of 40 header bytes, 64 palette bytes and two 4-byte rows. Cutting at
  // 80 leaves 10 of 16 colours, and 17 colours exceed what 4 bits can index. The last byte is row
  // padding, so even a bitmap short of padding alone is refused.
  const BadDib cases[] = {
      {"header cut", 30, 0, true, "header is cut short"},
      {"header size 12", 0, 12, false, "below 40"},
      {"width 0", 4, 0, false, "width 0"},
      {"height 0", 8, 0, false, "height 0"},
      {"huge width", 4, 0x7FFFFFFF, false, "out of range"},
      {"two planes", 12, 0x00040002, false, "2 planes"},
      {"32 bits", 12, 0x00200001, false, "32 bits per pixel"},
      {"RLE", 16, 2, false, "compression 2"},
      {"palette too big", 32, 17, false, "too big"},
      {"palette cut", 80, 0, true, "palette of 16 colours is cut short"},
      {"pixels cut", base.size() - 1, 0, true, "pixel data is cut short"},
  };
  for (const BadDib& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes dib = base;
    if (c.cut) {
      dib.resize(c.at);
    } else {
      // Four bytes are overwritten, so a change at 12 sets planes and bit depth together:
      // 0x00040002 is 2 planes at 4 bits, 0x00200001 is 1 plane at 32 bits.
      poke32(dib, c.at, c.value);
    }
    auto image = forms::decode_dib(dib);
    ASSERT_FALSE(image);
    EXPECT_NE(image.error().find(c.message), std::string::npos) << image.error();
  }
}

TEST(Dib, IndexPastAShortPaletteIsRejected) {
  forms::Image two{2, 1, {0xFF000000u, 0xFFFFFFFFu}};
  Bytes dib = make_dib(two, {.bits = 8, .palette = {0x000000, 0xFFFFFF}, .colours_used = 2});
  // The pixels follow the header and two 4-byte colours, so this is the second pixel. Index 2 is
  // the first one past a palette whose entries are 0 and 1.
  dib[40 + 8 + 1] = 2;
  auto image = forms::decode_dib(dib);
  ASSERT_FALSE(image);
  EXPECT_NE(image.error().find("colour 2 of a 2-colour palette"), std::string::npos) << image.error();
}

TEST(Dib, BmpFileHeaderIsChecked) {
  const auto good = make_bmp(gradient(2, 2), {});
  Bytes wrong_magic = good;
  wrong_magic[1] = 'A';
  Bytes offset_past_end = good;
  // Bytes 10 to 13 hold the offset of the pixels. It may point neither beyond the file nor, like
  // 20 below, into the 54 bytes of headers.
  poke32(offset_past_end, 10, static_cast<std::uint32_t>(good.size() + 1));
  Bytes offset_in_header = good;
  poke32(offset_in_header, 10, 20);
  for (const auto& [file, message] : {std::pair{wrong_magic, "\"BM\""}, std::pair{offset_past_end, "outside the file"},
                                      std::pair{offset_in_header, "outside the file"},
                                      std::pair{Bytes(good.begin(), good.begin() + 10), "cut short"}}) {
    auto image = forms::decode_bmp(file);
    ASSERT_FALSE(image);
    EXPECT_NE(image.error().find(message), std::string::npos) << image.error();
  }
}

TEST(Dib, IconModeNeedsADoubledBottomUpHeight) {
  // A negative height marks top-down rows, which icon mode refuses because it expects a positive
  // height covering colours and mask.
  auto top_down = forms::decode_dib(make_dib(gradient(2, 2), {.top_down = true, .icon = true}), forms::DibKind::icon);
  ASSERT_FALSE(top_down);
  EXPECT_NE(top_down.error().find("doubled height"), std::string::npos) << top_down.error();
  Bytes no_mask = make_dib(gradient(2, 2), {.icon = true});
  // Each mask row takes four bytes, so one of the two rows is lost while the colour data stays
  // whole.
  no_mask.resize(no_mask.size() - 4);
  auto cut = forms::decode_dib(no_mask, forms::DibKind::icon);
  ASSERT_FALSE(cut);
  EXPECT_NE(cut.error().find("cut short"), std::string::npos) << cut.error();
}

}  // namespace
