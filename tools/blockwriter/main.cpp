// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// blockwriter: makes the blocks that quorvana's window description holds.
//   blockwriter picture <file> <out>
//     picture block: tag 6C 74 00 00, u32 file length, the file.
//   blockwriter object <wave> <loudspeaker.bmp> <stray-bytes> <created> <saved> <out>
//     object data block: u16 24, u32 compound file length, FILETIME created,
//     FILETIME saved, u16 0, then a compound file holding a sound-recorder
//     object. FILETIMEs are decimal counts of 100 ns since 1601-01-01 UTC.
#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>

#include "common/byte_buffer.h"
#include "common/cfb_writer.h"
#include "ole_streams.h"

namespace {

using namespace blockwriter;
using namespace tools_common;

int fail(const std::string& why) {
  std::cerr << "blockwriter: " << why << "\n";
  return 1;
}

bool parse_u64(const std::string& text, std::uint64_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

int write_picture_block(const std::string& in, const std::string& out) {
  const auto file = read_file(in);
  if (!file) return fail("cannot read " + in);
  Bytes block{0x6C, 0x74, 0x00, 0x00};
  put_u32(block, static_cast<std::uint32_t>(file->size()));
  put_bytes(block, *file);
  return write_file(out, block) ? 0 : fail("cannot write " + out);
}

int write_object_block(char** args) {
  const std::string wave_path = args[0], bmp_path = args[1], out = args[5];
  std::uint64_t stray = 0, created = 0, saved = 0;
  if (!parse_u64(args[2], stray) || !parse_u64(args[3], created) || !parse_u64(args[4], saved)) {
    return fail("stray byte count and times must be decimal numbers");
  }
  const auto wave = read_file(wave_path);
  const auto bmp = read_file(bmp_path);
  if (!wave || !bmp) return fail("cannot read " + (wave ? bmp_path : wave_path));
  if (const std::string why = check_wave(*wave); !why.empty()) return fail(wave_path + ": " + why);
  Bytes pixels;
  if (const std::string why = loudspeaker_pixels(*bmp, pixels); !why.empty()) return fail(bmp_path + ": " + why);

  CfbOptions root{.root_modified = saved};
  const Bytes clsid = sound_object_clsid();
  std::copy(clsid.begin(), clsid.end(), root.root_clsid.begin());
  const Bytes cfb = compound_file({{"\x01Ole", ole_stream()},
                                   {"\x01"
                                    "CompObj",
                                    comp_obj_stream()},
                                   {"\x02OlePres000", ole_pres_stream(pixels)},
                                   {"\x01Ole10Native", ole10_native_stream(*wave, static_cast<std::size_t>(stray))}},
                                  root)
                        .bytes;

  Bytes block;
  put_u16(block, 24);
  put_u32(block, static_cast<std::uint32_t>(cfb.size()));
  put_u64(block, created);
  put_u64(block, saved);
  put_u16(block, 0);
  put_bytes(block, cfb);
  return write_file(out, block) ? 0 : fail("cannot write " + out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "picture" && argc == 4) return write_picture_block(argv[2], argv[3]);
  if (mode == "object" && argc == 8) return write_object_block(argv + 2);
  std::cerr << "usage: blockwriter picture <file> <out>\n"
               "       blockwriter object <wave> <loudspeaker.bmp> <stray-bytes> <created> <saved> <out>\n";
  return 2;
}
