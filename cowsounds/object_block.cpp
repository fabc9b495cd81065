// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Object data block reading: unwrap the compound file, then take the class
// name, the wave data and the presentation picture from its streams.
#include "cowsounds/object_block.h"

#include "cowsounds/compound_file.h"
#include "cowsounds/metafile.h"
#include "cowsounds/ole_streams.h"
#include "forms/decoders/byte_reader.h"
#include "forms/decoders/dib.h"

namespace cowsounds {
namespace {

using forms::fail;

// Turns a stored object block into a SoundObject in stages: object_compound_file cuts out the
// inner file, CompoundFile opens it, and one helper for each stream fetches the class name, native
// data and picture. The first failure ends the read and its text is passed up, so a caller gets a
// complete object or an error. The opened file and its streams may be views into the block, which
// must therefore stay alive during the read.
constexpr std::size_t kMinHeaderSize = 6;  // the two length fields

forms::Result<std::string> read_class_name(const CompoundFile& cf) {
  // The literal is split because a hex escape takes in every hex digit that follows: joined up,
  // \x01C would be read as the single character 0x1C.
  auto stream = cf.read_stream(
      "\x01"
      "CompObj");
  if (!stream) return fail(stream.error());
  return compobj_program_id(stream->bytes());
}

forms::Result<forms::Image> read_presentation(const CompoundFile& cf) {
  // The metafile and the bitmap found below are views into this stream's bytes, so stream has to
  // stay in scope until decode_dib has run.
  auto stream = cf.read_stream(
      "\x02"
      "OlePres000");
  if (!stream) return fail(stream.error());
  auto presentation = presentation_metafile(stream->bytes());
  if (!presentation) return fail(presentation.error());
  auto dib = metafile_bitmap(presentation->metafile);
  if (!dib) return fail(dib.error());
  auto image = forms::decode_dib(*dib);
  if (!image) return fail("presentation bitmap: " + image.error());
  return image;
}

forms::Result<std::shared_ptr<const std::vector<std::uint8_t>>> read_native(const CompoundFile& cf) {
  auto stream = cf.read_stream(
      "\x01"
      "Ole10Native");
  if (!stream) return fail(stream.error());
  auto data = native_data(stream->bytes());
  if (!data) return fail(data.error());
  // Copies the bytes, because data is a view that may end with the local stream.
  return std::make_shared<const std::vector<std::uint8_t>>(data->begin(), data->end());
}

}  // namespace

forms::Result<std::span<const std::uint8_t>> object_compound_file(std::span<const std::uint8_t> block) {
  if (block.size() < kMinHeaderSize) return fail("object block header is cut short");
  forms::ByteReader r(block);
  // These two reads need no check of their own, as the size test above guarantees their six bytes.
  const std::size_t header = r.le16();
  const std::uint32_t length = r.le32();
  // A smaller value would place the compound file on top of the length fields. A larger one is
  // accepted, and the extra header bytes are skipped.
  if (header < kMinHeaderSize) return fail("object block header length " + std::to_string(header) + " is below 6");
  // With a header of 6 and a length of 1000 this takes bytes 6 to 1005, so the block needs at
  // least 1006; bytes after that are ignored. One check below covers both the seek and the take.
  const auto file = r.seek(header).take(length);
  if (!r.ok()) {
    return fail("object block's compound file of " + std::to_string(length) + " bytes at offset " +
                std::to_string(header) + " runs past the end of the block");
  }
  return file;
}

forms::Result<SoundObject> read_object_block(std::span<const std::uint8_t> block) {
  auto file = object_compound_file(block);
  if (!file) return fail(file.error());
  auto cf = CompoundFile::open(*file);
  if (!cf) return fail(cf.error());
  SoundObject object;
  auto class_name = read_class_name(*cf);
  if (!class_name) return fail(class_name.error());
  object.class_name = std::move(class_name).value();
  auto native = read_native(*cf);
  if (!native) return fail(native.error());
  object.native = std::move(native).value();
  // The wave must be read from the vector the object keeps, not from the stream, since wave.sound
  // points into it. Moving the shared pointer leaves those bytes where they are, so returning the
  // object keeps the sound valid.
  auto wave = read_wave(*object.native);
  if (!wave) return fail("Ole10Native: " + wave.error());
  object.wave = std::move(wave).value();
  auto presentation = read_presentation(*cf);
  if (!presentation) return fail(presentation.error());
  object.presentation = std::move(presentation).value();
  return object;
}

}  // namespace cowsounds
