// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The readers' cursor: little-endian values in order, and a read, skip or seek
// past the end leaves it failed for good, reading zeros and empty spans.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "forms/decoders/byte_reader.h"

namespace {

using forms::ByteReader;

const std::vector<std::uint8_t> kBytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0xFF};

TEST(ByteReader, ReadsLittleEndianValuesInOrder) {
  ByteReader r(kBytes);
  EXPECT_EQ(r.u8(), 0x01);
  EXPECT_EQ(r.le16(), 0x0302);
  EXPECT_EQ(r.le32(), 0x07060504u);
  EXPECT_EQ(r.position(), 7u);
  EXPECT_EQ(ByteReader(kBytes, 1).le64(), 0x0908070605040302u);
  EXPECT_EQ(ByteReader(kBytes, 6).le32s(), static_cast<std::int32_t>(0xFF090807u));
  EXPECT_TRUE(r.ok());
}

TEST(ByteReader, EveryWayPastTheEndFailsForGood) {
  struct Case {
    const char* what;
    void (*step)(ByteReader&);
  };
  const Case cases[] = {
      {"le32 with three bytes left", [](ByteReader& r) { r.seek(7).le32(); }},
      {"le64 with seven bytes left: the second half is short", [](ByteReader& r) { r.seek(3).le64(); }},
      {"take more than is left", [](ByteReader& r) { r.seek(8).take(3); }},
      {"take a length near 2^64", [](ByteReader& r) { r.seek(1).take(~std::uint64_t{0}); }},
      {"skip past the end", [](ByteReader& r) { r.skip(11); }},
      {"seek past the end", [](ByteReader& r) { r.seek(11); }},
  };
  for (const Case& c : cases) {
    ByteReader r(kBytes);
    c.step(r);
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.left(), 0u) << c.what;
    // Still failed: later reads give nothing, even after seeking back.
    EXPECT_EQ(r.seek(0).le16(), 0) << c.what;
    EXPECT_TRUE(r.take(1).empty()) << c.what;
    EXPECT_FALSE(r.ok()) << c.what;
  }
}

TEST(ByteReader, TheEndItselfIsAPlaceNotAFailure) {
  ByteReader r(kBytes, kBytes.size());
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(r.at_end());
  EXPECT_TRUE(r.take(0).empty());
  EXPECT_TRUE(r.ok());
  ByteReader s(kBytes, 8);
  EXPECT_EQ(s.rest().size(), 2u);
  EXPECT_TRUE(s.ok());
}

}  // namespace
