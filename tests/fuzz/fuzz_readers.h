// One entry per media reader, shared by the libFuzzer targets and the unit
// test that replays the corpus and the saved regressions; which readers there
// are is said once, in readers.txt. Each runs its reader
// over the bytes and everything the result points at, and returns "" on
// success or the reader's message.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <span>
#include <string>

#include "cowsounds/compound_file.h"
#include "cowsounds/metafile.h"
#include "cowsounds/object_block.h"
#include "cowsounds/ole_streams.h"
#include "cowsounds/picture_block.h"
#include "cowsounds/wave.h"
#include "forms/decoders/dib.h"
#include "forms/decoders/ico.h"
#include "fuzz_reader_list.h"

namespace fuzz_readers {

using Bytes = std::span<const std::uint8_t>;

// Touches every pixel or byte so that a sanitizer sees a bad span or size.
inline std::uint32_t checksum(const forms::Image& image) {
  return std::accumulate(image.pixels.begin(), image.pixels.end(), std::uint32_t{0});
}
inline std::uint32_t checksum(Bytes bytes) { return std::accumulate(bytes.begin(), bytes.end(), std::uint32_t{0}); }

template <class T>
std::string message(const forms::Result<T>& r) {
  return r.ok() ? std::string() : (r.error().empty() ? std::string("failure without a message") : r.error());
}

inline volatile std::uint32_t sink = 0;

inline std::string dib(Bytes data) {
  std::string out;
  for (auto kind : {forms::DibKind::bitmap, forms::DibKind::icon}) {
    auto image = forms::decode_dib(data, kind);
    if (image) sink = sink + checksum(*image);
    out += message(image);
  }
  auto bmp = forms::decode_bmp(data);
  if (bmp) sink = sink + checksum(*bmp);
  return out + message(bmp);
}

inline std::string ico(Bytes data) {
  auto icon = forms::decode_ico(data);
  if (icon) {
    for (const auto& image : icon->images) sink = sink + checksum(image);
    if (const auto* nearest = forms::nearest_image(*icon, 32)) sink = sink + static_cast<std::uint32_t>(nearest->width);
  }
  return message(icon);
}

inline std::string picture_block(Bytes data) {
  auto image = cowsounds::read_picture_block(data);
  if (image) sink = sink + checksum(*image);
  auto icon = cowsounds::read_icon_block(data);
  if (icon) {
    for (const auto& each : icon->images) sink = sink + checksum(each);
  }
  return message(image) + message(icon);
}

inline std::string compound_file(Bytes data) {
  auto cf = cowsounds::CompoundFile::open(data);
  if (!cf) return message(cf);
  std::string out;
  for (const auto& entry : cf->entries()) {
    if (entry.type != cowsounds::DirectoryEntry::stream) continue;
    auto stream = cf->read_stream(entry);
    if (stream) {
      if (stream->bytes().size() != entry.size) return "stream size differs from its entry";
      sink = sink + checksum(stream->bytes());
    }
    out += message(stream);
  }
  for (const auto& name : cf->stream_names()) sink = sink + static_cast<std::uint32_t>(name.size());
  return out;
}

inline std::string wave(Bytes data) {
  auto w = cowsounds::read_wave(data);
  if (w) sink = sink + checksum(w->sound.data);
  return message(w);
}

inline std::string object_block(Bytes data) {
  auto object = cowsounds::read_object_block(data);
  if (object) sink = sink + checksum(object->wave.sound.data) + checksum(object->presentation);
  return message(object);
}

// The object's stream parsers on their own, reached faster than through a compound file.
inline std::string ole_streams(Bytes data) {
  std::string out = message(cowsounds::compobj_program_id(data));
  auto native = cowsounds::native_data(data);
  if (native) {
    auto w = cowsounds::read_wave(*native);
    if (w) sink = sink + checksum(w->sound.data);
    out += message(w);
  }
  auto presentation = cowsounds::presentation_metafile(data);
  if (!presentation) return out + message(presentation);
  auto dib = cowsounds::metafile_bitmap(presentation->metafile);
  if (!dib) return out + message(dib);
  auto image = forms::decode_dib(*dib);
  if (image) sink = sink + checksum(*image);
  return out + message(image);
}

// Reader entries by the name used for the fuzzer, its corpus and its regressions:
// every reader of readers.txt (FUZZ_READER_LIST, written from it by the build).
inline const std::map<std::string, std::function<std::string(Bytes)>>& all() {
#define FUZZ_READER_ENTRY(name) {#name, name},
  static const std::map<std::string, std::function<std::string(Bytes)>> readers = {FUZZ_READER_LIST(FUZZ_READER_ENTRY)};
#undef FUZZ_READER_ENTRY
  return readers;
}

}  // namespace fuzz_readers
