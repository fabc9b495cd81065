// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Object data block reading: class name, wave data and presentation picture
// from the compound file, the native bytes owned by the object, and bad blocks.
#include <gtest/gtest.h>

#include "cowsounds/object_block.h"
#include "tests/support/cfb_builder.h"

namespace {

using namespace media_builders;

// A ramp that repeats every 16 samples, from 128 up to 188 in steps of 4, so it never overflows a
// byte and never holds a zero.
Bytes tone(std::size_t n) {
  Bytes b;
  for (std::size_t i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(128 + (i % 16) * 4));
  return b;
}

// The sick cow's shape in small: 8-bit, odd "data" chunk, bytes after the WAVE file.
Bytes sick_native(std::size_t samples, std::size_t stray) {
  Bytes native = make_wave({.bits = 8, .samples = tone(samples)});
  // Added after make_wave has written its lengths, so these bytes belong to the native stream but
  // not to the WAVE file in it.
  native.insert(native.end(), stray, 0x55);
  return native;
}

TEST(ObjectBlock, ReadsClassWaveAndPresentation) {
  const Bytes block = object_block(ObjectSpec{.native = sick_native(101, 7)});
  auto object = cowsounds::read_object_block(block);
  ASSERT_TRUE(object) << object.error();
  EXPECT_EQ(object->class_name, "SoundRec");
  EXPECT_EQ(object->wave.format.bits_per_sample, 8);
  EXPECT_EQ(object->wave.fact_samples, 101u);
  EXPECT_EQ(object->wave.sound.frame_count(), 101u);
  EXPECT_EQ(Bytes(object->wave.sound.data.begin(), object->wave.sound.data.end()), tone(101));
  // The object keeps the whole native stream, the 7 stray bytes included, while the sound above
  // covers just the 101 samples.
  EXPECT_EQ(object->native->size(), sick_native(101, 7).size());
  EXPECT_EQ(object->presentation.pixels, gradient(4, 3).pixels);
}

// A large native stream on scattered sectors is copied once; the sound must stay valid
// after the block is gone and the object has been copied and moved.
TEST(ObjectBlock, SoundOutlivesTheBlockAndSurvivesCopiesAndMoves) {
  auto block = std::make_unique<Bytes>(object_block(ObjectSpec{.native = sick_native(9001, 4098), .scatter = true}));
  auto read = cowsounds::read_object_block(*block);
  ASSERT_TRUE(read) << read.error();
  // Zeroed before it is freed, so a sound still pointing into the block would not match by luck
  // from leftover bytes; tone() holds no zeros.
  std::fill(block->begin(), block->end(), 0);
  block.reset();
  // The copy has to be taken first, since the move on the next line empties what it is taken from.
  cowsounds::SoundObject copy = read.value();
  cowsounds::SoundObject moved = std::move(read).value();
  for (const auto* object : {&copy, &moved}) {
    const auto& data = object->wave.sound.data;
    // The sound is a view, so it must lie within the native bytes held by the same object. A copy
    // that duplicated the bytes but kept the old view would fail here.
    EXPECT_GE(data.data(), object->native->data());
    EXPECT_LE(data.data() + data.size(), object->native->data() + object->native->size());
    EXPECT_EQ(Bytes(data.begin(), data.end()), tone(9001));
  }
}

TEST(ObjectBlock, StretchDibAndDibBitBltRecordsAlsoCarryThePresentation) {
  const auto picture = gradient(32, 32);
  for (std::uint16_t function : {0x0F43, 0x0940}) {
    SCOPED_TRACE(function);
    auto streams = object_streams(ObjectSpec{.native = sick_native(10, 0)});
    // Stream 2 is the presentation; 1 is the CompObj stream and 3 the native data, as the cases of
    // the next test show.
    streams[2].data = presentation_stream(metafile_with(make_dib(picture, {}), function));
    auto object = cowsounds::read_object_block(object_block(build_cfb(streams).bytes));
    ASSERT_TRUE(object) << object.error();
    EXPECT_EQ(object->presentation.pixels, picture.pixels);
  }
}

TEST(ObjectBlock, BadBlocksAreRejectedWithAReason) {
  const ObjectSpec shape{.native = sick_native(20, 2)};
  const Bytes good = object_block(shape);
  // Overwrites a little-endian field in a copy of the good block. Offset 0 holds the 2-byte header
  // length and offset 2 the 4-byte data length; together they make the 6 bytes below which a
  // header length is refused. The offset is not checked against the block's size.
  auto block_with = [&good](std::size_t at, std::uint32_t value, int bytes) {
    Bytes b = good;
    for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    return b;
  };
  // Swaps one stream's content and builds the compound file anew, so the container stays well
  // formed and the error must come from the stream itself.
  auto streams_with = [&shape](std::size_t index, Bytes data) {
    auto streams = object_streams(shape);
    streams[index].data = std::move(data);
    return object_block(build_cfb(streams).bytes);
  };
  // Drops one stream whole, to show that each of the three needed ones is missed by name.
  auto without = [&shape](std::size_t index) {
    auto streams = object_streams(shape);
    streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(index));
    return object_block(build_cfb(streams).bytes);
  };
  Bytes native_too_long = native_stream(sick_native(20, 2));
  // The length at the start of the stream now counts its own 4 bytes too, so it claims 4 more than
  // follow it.
  poke32(native_too_long, 0, static_cast<std::uint32_t>(native_too_long.size()));
  Bytes not_metafile = presentation_stream({});
  poke32(not_metafile, 4, 8);  // a DIB presentation, not a metafile picture
  // "SoundRec" takes 9 bytes with its terminating zero. Cut to 50 bytes below, the stream still
  // states that length but no longer holds all of the text.
  const Bytes compobj = compobj_stream("SoundRec");
  const std::pair<Bytes, const char*> cases[] = {
      {Bytes(good.begin(), good.begin() + 5), "header is cut short"},
      {block_with(0, 22, 2), "wrong signature"},  // a header length that does not count itself
      {block_with(0, 2, 2), "below 6"},
      {block_with(2, static_cast<std::uint32_t>(good.size()), 4), "runs past the end of the block"},
      {without(3), "no stream named \"\x01Ole10Native\""},
      {without(1),
       "no stream named \"\x01"
       "CompObj\""},
      {without(2), "no stream named \"\x02OlePres000\""},
      {streams_with(3, native_too_long), "Ole10Native length"},
      {streams_with(3, native_stream(Bytes(40, 0))), "Ole10Native: not a RIFF file"},
      {streams_with(1, Bytes(compobj.begin(), compobj.begin() + 50)),
       "CompObj program identifier of 9 bytes runs past the end"},
      {streams_with(1, compobj_stream("")), "no program identifier"},
      {streams_with(2, not_metafile), "format 8 is not a metafile picture"},
      {streams_with(2, presentation_stream(metafile_with({1, 2, 3, 4}))),
       "presentation bitmap: bitmap header is cut short"},
  };
  // Each message is matched as a part of the error, so text around it may change but the reason
  // may not. The ASSERT stops at the first block wrongly accepted, as there is no error to read
  // then.
  for (const auto& [block, message] : cases) {
    auto object = cowsounds::read_object_block(block);
    ASSERT_FALSE(object) << message;
    EXPECT_NE(object.error().find(message), std::string::npos) << object.error();
  }
}

}  // namespace
