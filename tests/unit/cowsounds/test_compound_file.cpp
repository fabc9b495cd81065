// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Compound file reading: directory, mini and regular streams, views versus
// copies, a file from another writer, and damaged files as a table of errors.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cowsounds/compound_file.h"
#include "tests/support/cfb_builder.h"

namespace {

using namespace media_builders;
using cowsounds::CompoundFile;

// Makes bytes that can be computed again for comparison: byte i is i * a + b, cut to its low eight
// bits. pattern(5000, 7, 2) starts 2, 9, 16, and at i = 37 the value 261 wraps to 5.
Bytes pattern(std::size_t n, unsigned a, unsigned b) {
  Bytes out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>((i * a + b) & 0xFF));
  return out;
}

// Copies the bytes out, so views and owned copies are compared by content alike.
Bytes bytes_of(const cowsounds::StreamBytes& s) { return Bytes(s.bytes().begin(), s.bytes().end()); }

// Streams: 0 small (mini stream), 1 large (regular sectors), 2 empty.
std::vector<CfbStream> three_streams() {
  // The name is split after \x01 because a hex escape takes in every hex digit that follows, and
  // the C of CompObj is one. The 5000 bytes lie above the format's 4096-byte limit for the mini
  // stream and fill 10 sectors of 512; the 74 bytes lie below it.
  return {{"\x01"
           "CompObj",
           pattern(74, 3, 1)},
          {"big", pattern(5000, 7, 2)},
          {"empty", {}}};
}

TEST(CompoundFile, ListsAndReadsTheRootStreams) {
  // The file image stays in a named variable because streams can be views into its bytes, so it
  // has to outlive cf and what is read from it.
  const Cfb cfb = build_cfb(three_streams());
  auto cf = CompoundFile::open(cfb.bytes);
  ASSERT_TRUE(cf) << cf.error();
  EXPECT_EQ(cowsounds::clsid_text(cf->root_clsid()), "{0003000D-0000-0000-C000-000000000046}");
  // In the directory tree's order, the format's name order: shorter names first.
  EXPECT_EQ(cf->stream_names(), (std::vector<std::string>{"big", "empty",
                                                          "\x01"
                                                          "CompObj"}));
  // Builds the same streams afresh as the expected values, the empty one included: it must be read
  // as a success with no bytes.
  for (const auto& s : three_streams()) {
    SCOPED_TRACE(s.name);
    auto stream = cf->read_stream(s.name);
    ASSERT_TRUE(stream) << stream.error();
    EXPECT_EQ(bytes_of(*stream), s.data);
  }
  EXPECT_NE(cf->find_stream("\x01"
                            "compobj"),
            nullptr);  // names compare ignoring case
}

// The writer's other shapes: 4096-byte sectors, FAT sectors past the header's
// 109 (a DIFAT chain), a mini stream over several sectors.
TEST(CompoundFile, ReadsVersion4FilesDifatChainsAndLongMiniStreams) {
  auto streams = three_streams();
  streams.push_back({"mini", pattern(1500, 11, 4)});  // with the 74 bytes: 26 mini sectors, 4 sectors of 512
  // The header lists 109 FAT sectors, and a 512-byte DIFAT sector lists 127 more, its last 4 bytes
  // being the link to the next. So 109 + 127 + 1 is the smallest count that needs two DIFAT
  // sectors, and 110 the smallest that needs one.
  const struct {
    const char* name;
    CfbOptions options;
  } shapes[] = {{"version 4", {.version4 = true}},
                {"version 4, scattered", {.scatter = true, .version4 = true}},
                {"DIFAT chain of 2", {.min_fat_sectors = 109 + 127 + 1}},
                {"version 4, DIFAT", {.version4 = true, .min_fat_sectors = 110}}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const Cfb cfb = build_cfb(streams, shape.options);
    auto cf = CompoundFile::open(cfb.bytes);
    ASSERT_TRUE(cf) << cf.error();
    for (const auto& s : streams) {
      SCOPED_TRACE(s.name);
      auto stream = cf->read_stream(s.name);
      ASSERT_TRUE(stream) << stream.error();
      EXPECT_EQ(bytes_of(*stream), s.data);
    }
  }
}

// A stream whose sectors follow each other can be handed out without copying; one with scattered
// sectors has to be joined in a buffer of its own. The test pins both, and that the joined bytes
// are in the right order.
TEST(CompoundFile, ContiguousStreamsAreViewsAndScatteredOnesCopies) {
  const Cfb straight = build_cfb(three_streams());
  auto cf = CompoundFile::open(straight.bytes);
  ASSERT_TRUE(cf) << cf.error();
  auto big = cf->read_stream("big");
  ASSERT_TRUE(big) << big.error();
  EXPECT_TRUE(big->is_view());
  // first_sector[1] is the start of "big", the second of three_streams(). The + 1 skips the
  // header, which takes up one sector's space before sector 0.
  EXPECT_EQ(big->bytes().data(), straight.bytes.data() + (straight.first_sector[1] + 1) * kSector);

  const Cfb scattered = build_cfb(three_streams(), {.scatter = true});
  auto cf2 = CompoundFile::open(scattered.bytes);
  ASSERT_TRUE(cf2) << cf2.error();
  auto copy = cf2->read_stream("big");
  ASSERT_TRUE(copy) << copy.error();
  EXPECT_FALSE(copy->is_view());
  EXPECT_EQ(bytes_of(*copy), pattern(5000, 7, 2));
}

// Checks the reader against a file that build_cfb did not make, so a mistake shared by the builder
// and the reader would show here.
TEST(CompoundFile, ReadsAFileWrittenByLibgsf) {
  std::ifstream in(MEDIA_FIXTURES_DIR "/compound/gsf-three-streams.cfb", std::ios::binary);
  ASSERT_TRUE(in) << "fixture missing";
  const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto cf = CompoundFile::open(file);
  ASSERT_TRUE(cf) << cf.error();
  auto names = cf->stream_names();
  // Sorted because stream_names() follows the directory tree, whose order is not the point here.
  // The expected list is in byte order, with the \x01 name first.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"\x01Ole10Native", "large.bin", "small.txt"}));
  auto small = cf->read_stream("small.txt");
  ASSERT_TRUE(small) << small.error();
  EXPECT_EQ(std::string(small->bytes().begin(), small->bytes().end()), "made by gsf createole\n");
  auto large = cf->read_stream("large.bin");
  ASSERT_TRUE(large) << large.error();
  EXPECT_EQ(bytes_of(*large), pattern(5000, 31, 7));
  // This name needs no split literal: the O after \x01 is not a hex digit, so the escape ends
  // there.
  auto native = cf->read_stream("\x01Ole10Native");
  ASSERT_TRUE(native) << native.error();
  EXPECT_EQ(bytes_of(*native), pattern(100, 5, 0));
}

// More than 109 FAT sectors: the rest are listed in DIFAT sectors. Here the header lists the one real
// FAT sector 109 times and a DIFAT sector after blank padding gives the 110th.
Cfb with_difat_sector(std::uint32_t listed, std::uint32_t next) {
  Cfb cfb = build_cfb(three_streams());
  cfb.bytes.resize(cfb.bytes.size() + 230 * kSector, 0);  // room for as many FAT sectors as claimed
  // The number the sector appended below will have: with 20 blocks of 512 already in the file it
  // becomes the 21st block, which is sector 19, since the header is not counted.
  const auto difat = static_cast<std::uint32_t>(cfb.bytes.size() / kSector - 1);
  // Filled with 0xFF so that the slots between the first entry and the closing link read as
  // unused.
  Bytes sector(kSector, 0xFF);
  poke32(sector, 0, listed);
  poke32(sector, kSector - 4, next);
  put_bytes(cfb.bytes, sector);
  poke32(cfb.bytes, 44, 110);
  poke32(cfb.bytes, 68, difat);
  poke32(cfb.bytes, 72, 1);
  for (std::size_t i = 0; i < 109; ++i) poke32(cfb.bytes, 76 + i * 4, cfb.fat_sectors[0]);
  return cfb;
}

TEST(CompoundFile, FatSectorsListedInADifatSectorAreRead) {
  // Sector 0 only has to lie inside the file. The 109 header entries already cover 109 x 128 =
  // 13952 sectors, far more than this file has, so reading "big" never needs the 110th.
  const Cfb good = with_difat_sector(0, kEnd);
  auto cf = CompoundFile::open(good.bytes);
  ASSERT_TRUE(cf) << cf.error();
  auto big = cf->read_stream("big");
  ASSERT_TRUE(big) << big.error();
  EXPECT_EQ(bytes_of(*big), pattern(5000, 7, 2));

  // The temporary file image is gone after this line, which is fine because only the error text is
  // used afterwards.
  auto outside = CompoundFile::open(with_difat_sector(4000, kEnd).bytes);
  ASSERT_FALSE(outside);
  EXPECT_NE(outside.error().find("FAT sector 4000 lies outside"), std::string::npos) << outside.error();
  Cfb looping = with_difat_sector(0, 0);
  // One DIFAT sector reaches 109 + 127 = 236 FAT sectors at most, so a claim of 240 makes the
  // reader follow the link.
  poke32(looping.bytes, 44, 240);  // needs a second DIFAT sector, which is the first again
  // The last four bytes of the file are the DIFAT sector's link. That sector is now part of the
  // size, so its number is the block count less 2, where with_difat_sector subtracted 1 before
  // appending it.
  poke32(looping.bytes, looping.bytes.size() - 4, static_cast<std::uint32_t>(looping.bytes.size() / kSector - 2));
  auto loops = CompoundFile::open(looping.bytes);
  ASSERT_FALSE(loops);
  EXPECT_NE(loops.error().find("DIFAT chain loops"), std::string::npos) << loops.error();
}

// One way to damage a good file and the error it must give. spoil is a plain function pointer, so
// its lambdas cannot capture anything; message needs to be only a part of the error text.
struct Damage {
  const char* name;
  void (*spoil)(Cfb&);
  const char* stream;  // read after opening; nullptr when opening itself must fail
  const char* message;
};

// Byte offset of a 128-byte directory entry, with + 1 for the header. A 512-byte sector holds
// four: the root at 0, then the three streams, so "big" is entry 2 and starts 256 bytes in.
std::size_t entry_at(const Cfb& cfb, std::size_t index) { return (cfb.directory + 1) * kSector + index * 128; }

// Cases with no stream must fail in open. The others must open and fail only when their stream is
// read, so damage to one stream's chain does not block the whole file. "Ends after 2 of 10
// sectors" follows from 5000 bytes needing 10 sectors and the second one being marked as the last.
TEST(CompoundFile, DamagedFilesAreRejectedWithAReason) {
  const Damage cases[] = {
      {"signature", [](Cfb& c) { c.bytes[0] = 0; }, nullptr, "wrong signature"},
      {"header cut", [](Cfb& c) { c.bytes.resize(300); }, nullptr, "header is cut short"},
      {"version 5", [](Cfb& c) { c.bytes[26] = 5; }, nullptr, "version 5"},
      {"byte order", [](Cfb& c) { c.bytes[28] = 0; }, nullptr, "byte order"},
      {"too many FAT sectors", [](Cfb& c) { poke32(c.bytes, 44, 1000); }, nullptr, "1000 FAT sectors"},
      {"FAT sector outside", [](Cfb& c) { poke32(c.bytes, 76, 5000); }, nullptr, "FAT sector 5000 lies outside"},
      {"directory loops", [](Cfb& c) { c.set_fat(c.directory, c.directory); }, nullptr, "directory chain loops"},
      {"file cut", [](Cfb& c) { c.bytes.resize(c.bytes.size() - kSector); }, "big", "outside the file"},
      {"chain loops", [](Cfb& c) { c.set_fat(c.first_sector[1] + 3, c.first_sector[1]); }, "big",
       "\"big\" chain loops back"},
      {"chain leaves the file", [](Cfb& c) { c.set_fat(c.first_sector[1], 70000); }, "big",
       "points to sector 70000, outside"},
      {"chain ends early", [](Cfb& c) { c.set_fat(c.first_sector[1] + 1, kEnd); }, "big", "ends after 2 of 10 sectors"},
      {"size past the file", [](Cfb& c) { poke32(c.bytes, entry_at(c, 2) + 120, 0x7FFFFFFF); }, "big",
       "more than the file"},
      {"mini chain loops",
       [](Cfb& c) {
         // The mini FAT's first sector is read from the header at byte 60, so the case does not
         // depend on where the builder put it.
         const std::size_t minifat = (peek32(c.bytes, 60) + 1) * kSector;
         poke32(c.bytes, minifat, 0);  // mini sector 0 -> itself
       },
       "\x01"
       "CompObj",
       "chain loops back to sector 0"},
      {"tree loops", [](Cfb& c) { poke32(c.bytes, entry_at(c, 1) + 72, 1); }, nullptr, "directory tree loops"},
      {"tree leaves the directory", [](Cfb& c) { poke32(c.bytes, entry_at(c, 0) + 76, 99); }, nullptr,
       "entry 99, past the directory"},
      {"no root", [](Cfb& c) { c.bytes[entry_at(c, 0) + 66] = 1; }, nullptr, "root entry"},
      {"missing stream", [](Cfb&) {}, "\x01Ole10Native", "no stream named \"\x01Ole10Native\""},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    // Each case spoils a newly built file, so damage never adds up from one case to the next.
    Cfb cfb = build_cfb(three_streams());
    d.spoil(cfb);
    auto cf = CompoundFile::open(cfb.bytes);
    std::string error;
    if (d.stream == nullptr) {
      ASSERT_FALSE(cf);
      error = cf.error();
    } else {
      // A fatal check, because cf is used on the next line; it also pins that this damage goes
      // unnoticed until the stream is read.
      ASSERT_TRUE(cf) << cf.error();
      auto stream = cf->read_stream(d.stream);
      ASSERT_FALSE(stream);
      error = stream.error();
    }
    EXPECT_NE(error.find(d.message), std::string::npos) << error;
  }
}

}  // namespace
