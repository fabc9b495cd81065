// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// One entry per media reader, shared by the libFuzzer targets and the unit
// test that replays the corpus and the saved regressions; which readers there
// are is said once, in readers.txt. Each runs its reader
// over the bytes and everything the result points at, and tells whether some
// way of reading them went through to the end and what every failure said.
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

// What one reader made of the bytes: `decoded` when at least one way of
// reading them (a reader may try several) went through to the end.
struct Outcome {
  bool decoded = false;
  std::string failures;

  template <class T>
  Outcome& operator+=(const forms::Result<T>& r) {
    if (!r.ok()) failures += r.error().empty() ? std::string("failure without a message") : r.error();
    return *this;
  }
  Outcome& operator+=(const Outcome& other) {
    decoded = decoded || other.decoded;
    failures += other.failures;
    return *this;
  }
};

template <class T>
Outcome outcome(const forms::Result<T>& r) {
  Outcome out{r.ok(), {}};
  return out += r;
}

inline volatile std::uint32_t sink = 0;

inline Outcome dib(Bytes data) {
  Outcome out;
  for (auto kind : {forms::DibKind::bitmap, forms::DibKind::icon}) {
    auto image = forms::decode_dib(data, kind);
    if (image) sink = sink + checksum(*image);
    out += outcome(image);
  }
  auto bmp = forms::decode_bmp(data);
  if (bmp) sink = sink + checksum(*bmp);
  return out += outcome(bmp);
}

inline Outcome ico(Bytes data) {
  auto icon = forms::decode_ico(data);
  if (icon) {
    for (const auto& image : icon->images) sink = sink + checksum(image);
    if (const auto* nearest = forms::nearest_image(*icon, 32)) sink = sink + static_cast<std::uint32_t>(nearest->width);
  }
  return outcome(icon);
}

inline Outcome picture_block(Bytes data) {
  auto image = cowsounds::read_picture_block(data);
  if (image) sink = sink + checksum(*image);
  auto icon = cowsounds::read_icon_block(data);
  if (icon) {
    for (const auto& each : icon->images) sink = sink + checksum(each);
  }
  return outcome(image) += outcome(icon);
}

// Decoded when the file opens and every stream in it reads.
inline Outcome compound_file(Bytes data) {
  auto cf = cowsounds::CompoundFile::open(data);
  if (!cf) return outcome(cf);
  Outcome out;
  for (const auto& entry : cf->entries()) {
    if (entry.type != cowsounds::DirectoryEntry::stream) continue;
    auto stream = cf->read_stream(entry);
    if (stream) {
      if (stream->bytes().size() != entry.size) return {false, "stream size differs from its entry"};
      sink = sink + checksum(stream->bytes());
    }
    out += stream;
  }
  for (const auto& name : cf->stream_names()) sink = sink + static_cast<std::uint32_t>(name.size());
  out.decoded = out.failures.empty();
  return out;
}

inline Outcome wave(Bytes data) {
  auto w = cowsounds::read_wave(data);
  if (w) sink = sink + checksum(w->sound.data);
  return outcome(w);
}

inline Outcome object_block(Bytes data) {
  auto object = cowsounds::read_object_block(data);
  if (object) sink = sink + checksum(object->wave.sound.data) + checksum(object->presentation);
  return outcome(object);
}

// The object's stream parsers on their own, reached faster than through a compound file.
// Decoded when the bytes read as one of the streams: a CompObj stream, a
// native-data stream holding a WAVE, or a presentation holding a bitmap.
inline Outcome ole_streams(Bytes data) {
  Outcome out = outcome(cowsounds::compobj_program_id(data));
  auto native = cowsounds::native_data(data);
  out += native;
  if (native) {
    auto w = cowsounds::read_wave(*native);
    if (w) sink = sink + checksum(w->sound.data);
    out += outcome(w);
  }
  auto presentation = cowsounds::presentation_metafile(data);
  if (!presentation) return out += presentation;
  auto dib = cowsounds::metafile_bitmap(presentation->metafile);
  if (!dib) return out += dib;
  auto image = forms::decode_dib(*dib);
  if (image) sink = sink + checksum(*image);
  return out += outcome(image);
}

// Reader entries by the name used for the fuzzer, its corpus and its regressions:
// every reader of readers.txt (FUZZ_READER_LIST, written from it by the build).
inline const std::map<std::string, std::function<Outcome(Bytes)>>& all() {
#define FUZZ_READER_ENTRY(name) {#name, name},
  static const std::map<std::string, std::function<Outcome(Bytes)>> readers = {FUZZ_READER_LIST(FUZZ_READER_ENTRY)};
#undef FUZZ_READER_ENTRY
  return readers;
}

}  // namespace fuzz_readers
