// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Writes the fuzzers' seed corpus: small valid inputs for each reader, made
// with the unit tests' builders. Usage: make_fuzz_seeds <corpus-dir>
// Added by hand: corpus/compound_file/gsf-three-streams, a copy of the libgsf
// fixture in tests/fixtures/compound/; corpus/object_block/normal-cow.object and
// sick-cow.object, copies of quorvana's embedded objects as the build writes
// them (build/<preset>/assets/quorvana/).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/cfb_builder.h"
#include "tests/support/media_builders.h"

namespace {

using namespace media_builders;
namespace fs = std::filesystem;

void write(const fs::path& dir, const std::string& reader, const std::string& name, const Bytes& bytes) {
  fs::create_directories(dir / reader);
  std::ofstream out(dir / reader / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ramp(std::size_t n, unsigned step) {
  Bytes b;
  for (std::size_t i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(i * step + 3));
  return b;
}

forms::Image indexed(int width, int height, const std::vector<std::uint32_t>& palette) {
  forms::Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    image.pixels.push_back(0xFF000000u | palette[static_cast<std::size_t>(i * 5) % palette.size()]);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus-dir>\n", argv[0]);
    return 2;
  }
  const fs::path dir = argv[1];
  const auto sys = system_palette();
  const std::vector<std::uint32_t> mono = {0x000000, 0xFFFFFF};
  std::vector<bool> mask(64, false);
  mask[3] = mask[60] = true;
  const Bytes icon4 = make_dib(indexed(8, 8, sys), {.bits = 4, .palette = sys, .icon = true, .transparent = mask});
  const Bytes icon8 = make_dib(indexed(5, 5, sys), {.bits = 8, .palette = sys, .colours_used = 16, .icon = true});
  const Bytes ico = make_ico({{icon4, 8}, {icon8, 5}});
  const Bytes bmp = make_bmp(gradient(3, 2), {});

  write(dir, "dib", "bmp24-bottom-up", bmp);
  write(dir, "dib", "dib4-icon", icon4);
  write(dir, "dib", "dib8-top-down",
        make_dib(indexed(5, 3, sys), {.bits = 8, .top_down = true, .palette = sys, .colours_used = 16}));
  write(dir, "dib", "dib1", make_dib(indexed(9, 2, mono), {.bits = 1, .palette = mono}));
  write(dir, "ico", "two-images", ico);
  write(dir, "picture_block", "bmp", picture_block(bmp));
  write(dir, "picture_block", "ico", picture_block(ico));
  write(dir, "compound_file", "mini-and-regular",
        build_cfb({{"\x01"
                    "CompObj",
                    ramp(74, 3)},
                   {"big", ramp(4200, 7)},
                   {"empty", {}}})
            .bytes);
  write(dir, "compound_file", "scattered",
        build_cfb({{"a", ramp(4500, 5)}, {"b", ramp(130, 1)}}, {.scatter = true}).bytes);
  // Version 4 (4096-byte sectors), a mini stream and a regular stream.
  write(dir, "compound_file", "version4",
        build_cfb({{"\x01"
                    "CompObj",
                    ramp(74, 3)},
                   {"big", ramp(4200, 7)}},
                  {.version4 = true})
            .bytes);
  // A mini stream over four sectors and its chain in the mini-FAT.
  write(dir, "compound_file", "long-mini-stream",
        build_cfb({{"a", ramp(1500, 11)}, {"b", ramp(300, 13)}, {"c", ramp(64, 17)}}).bytes);
  // 110 FAT sectors: the 110th is listed in a DIFAT sector.
  write(dir, "compound_file", "difat-chain", build_cfb({{"a", ramp(100, 5)}}, {.min_fat_sectors = 110}).bytes);
  Bytes wave8 = make_wave({.bits = 8, .samples = ramp(11, 9)});
  wave8.insert(wave8.end(), {1, 2, 3});
  write(dir, "wave", "odd-8-bit-with-stray-bytes", wave8);
  write(dir, "wave", "16-bit", make_wave({.bits = 16, .channels = 2, .fact = false, .samples = ramp(16, 5)}));
  write(dir, "object_block", "sound-object", object_block(ObjectSpec{.native = wave8, .presentation = gradient(2, 2)}));
  write(dir, "ole_streams", "compobj", compobj_stream("SoundRec"));
  write(dir, "ole_streams", "ole10native", native_stream(wave8));
  write(dir, "ole_streams", "presentation", presentation_stream(metafile_with(make_dib(gradient(2, 2), {}))));
  write(dir, "ole_streams", "presentation-stretchdib",
        presentation_stream(metafile_with(make_dib(indexed(3, 2, sys), {.bits = 4, .palette = sys}), 0x0F43)));
  write(dir, "ole_streams", "presentation-dibbitblt",
        presentation_stream(metafile_with(make_dib(gradient(3, 2), {}), 0x0940)));
  return 0;
}
