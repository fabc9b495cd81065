// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Compound files for tests and fuzz seeds, written by the build tools' writer
// (tools/common/cfb_writer.h), and the object data block built on one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/cfb_writer.h"
#include "tests/support/media_builders.h"

namespace media_builders {

using tools_common::Cfb;
using tools_common::CfbOptions;
using tools_common::CfbStream;

constexpr std::uint32_t kEnd = tools_common::kCfbEndOfChain;
constexpr std::size_t kSector = 512;  // version 3

// {0003000D-0000-0000-C000-000000000046}, the sound recorder's class.
inline std::array<std::uint8_t, 16> soundrec_clsid() {
  return {0x0D, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
}

// A compound file of the streams whose root is of the sound recorder's class
// unless the options say otherwise.
inline Cfb build_cfb(const std::vector<CfbStream>& streams, const CfbOptions& options = {soundrec_clsid()}) {
  return tools_common::compound_file(streams, options);
}

// --- the streams of an embedded sound object

inline Bytes compobj_stream(const std::string& program_id) {
  Bytes b;
  put32(b, 0xFFFE0001);
  put32(b, 0x00000A03);
  put32(b, 0xFFFFFFFF);
  const auto clsid = soundrec_clsid();
  b.insert(b.end(), clsid.begin(), clsid.end());
  put32(b, 9);
  put_text(b, std::string("Som wave") + '\0');
  put32(b, 0);  // no clipboard format
  put32(b, static_cast<std::uint32_t>(program_id.size() + 1));
  put_text(b, program_id + '\0');
  put32(b, 0x71B239F4);
  for (int i = 0; i < 3; ++i) put32(b, 0);
  return b;
}

inline Bytes native_stream(const Bytes& native) {
  Bytes b;
  put32(b, static_cast<std::uint32_t>(native.size()));
  put_bytes(b, native);
  return b;
}

inline void put_record(Bytes& b, std::uint16_t function, const std::vector<std::uint16_t>& words,
                       const Bytes& tail = {}) {
  put32(b, static_cast<std::uint32_t>(3 + words.size() + (tail.size() + 1) / 2));
  put16(b, function);
  for (std::uint16_t w : words) put16(b, w);
  put_bytes(b, tail);
  if (tail.size() % 2 == 1) b.push_back(0);
}

// A memory metafile drawing `dib` with one bitmap record: DIBStretchBlt (0x0B41),
// StretchDIB (0x0F43) or DIBBitBlt (0x0940).
inline Bytes metafile_with(const Bytes& dib, std::uint16_t function = 0x0B41) {
  Bytes records;
  put_record(records, 0x0103, {8});
  put_record(records, 0x020B, {0, 0});
  put_record(records, 0x020C, {846, 846});
  std::vector<std::uint16_t> blit = {0x0020, 0x00CC};  // source copy
  if (function == 0x0F43) blit.push_back(0);           // colour usage
  if (function == 0x0940) {
    for (std::uint16_t w : {0, 0, 32, 32, 0, 0}) blit.push_back(w);  // source y/x, height, width, destination y/x
  } else {
    for (std::uint16_t w : {32, 32, 0, 0, 846, 846, 0, 0}) blit.push_back(w);
  }
  put_record(records, function, blit, dib);
  put_record(records, 0x0000, {});
  Bytes b;
  put16(b, 1);
  put16(b, 9);
  put16(b, 0x0300);
  put32(b, static_cast<std::uint32_t>((18 + records.size()) / 2));
  put16(b, 0);
  put32(b, 0);
  put16(b, 0);
  put_bytes(b, records);
  return b;
}

inline Bytes presentation_stream(const Bytes& metafile) {
  Bytes b;
  for (std::uint32_t v : {0xFFFFFFFFu, 3u, 4u, 1u, 0xFFFFFFFFu, 2u, 0u, 846u, 846u}) put32(b, v);
  put32(b, static_cast<std::uint32_t>(metafile.size()));
  put_bytes(b, metafile);
  b.resize(b.size() + 18, 0);
  return b;
}

struct ObjectSpec {
  Bytes native{};  // the WAVE file and whatever follows it
  std::string program_id = "SoundRec";
  forms::Image presentation = gradient(4, 3);
  bool scatter = false;
};

inline std::vector<CfbStream> object_streams(const ObjectSpec& shape) {
  Bytes ole;
  for (std::uint32_t v : {0x02000001u, 0u, 0u, 0u, 0u}) put32(ole, v);
  return {{"\x01Ole", ole},
          {"\x01"
           "CompObj",
           compobj_stream(shape.program_id)},
          {"\x02OlePres000", presentation_stream(metafile_with(make_dib(shape.presentation, {})))},
          {"\x01Ole10Native", native_stream(shape.native)}};
}

// An object data block: the self-counting 24-byte header, then the compound file.
inline Bytes object_block(const Bytes& compound_file) {
  Bytes b;
  put16(b, 24);
  put32(b, static_cast<std::uint32_t>(compound_file.size()));
  b.resize(24, 0);  // two FILETIMEs and a zero field
  put_bytes(b, compound_file);
  return b;
}

inline Bytes object_block(const ObjectSpec& shape) {
  return object_block(build_cfb(object_streams(shape), {soundrec_clsid(), shape.scatter}).bytes);
}

}  // namespace media_builders
