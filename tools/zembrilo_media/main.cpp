// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// gen_zembrilo_media: draws zembrilo's warning sign, button glyphs and program
// icon and writes them as BMP, ICO and PNG files into the given folder.
//   gen_zembrilo_media <outdir>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "common/byte_buffer.h"
#include "glyphs.h"
#include "ico_file.h"
#include "png_file.h"
#include "torch_icon.h"
#include "warning_sign.h"

namespace {

using zembrilo_media::Bytes;

bool write_file(const std::filesystem::path& path, const Bytes& bytes) {
  if (tools_common::write_file(path.string(), bytes)) return true;
  std::cerr << "gen_zembrilo_media: cannot write " << path.string() << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zembrilo_media;
  if (argc != 2) {
    std::cerr << "usage: gen_zembrilo_media <outdir>\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::cerr << "gen_zembrilo_media: cannot create " << dir.string() << ": " << error.message() << "\n";
    return 1;
  }
  const MaskedCanvas icon = draw_torch_icon();
  // The program file's icon and the desktop's, at every size, each drawn at
  // its size; the window's own is the 32-pixel one alone (zembrilo.ico).
  constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
  std::vector<MaskedCanvas> sizes;
  bool drawn = true;
  for (int size : kSizes) {
    sizes.push_back(draw_torch_icon(size));
    if (size != 32)
      drawn = drawn && write_file(dir / ("zembrilo-" + std::to_string(size) + ".png"), encode_png_rgba(sizes.back()));
  }
  // The web app's icons, drawn at their sizes too; no program file holds them.
  for (int size : {192, 512})
    drawn = drawn &&
            write_file(dir / ("zembrilo-" + std::to_string(size) + ".png"), encode_png_rgba(draw_torch_icon(size)));
  const bool ok = drawn && write_file(dir / "zembrilo-program.ico", encode_ico_4bpp(sizes)) &&
                  write_file(dir / "warning-sign.bmp", encode_bmp_4bpp(draw_warning_sign())) &&
                  write_file(dir / "glyph-yes.bmp", encode_bmp_4bpp(draw_glyph_pair(Glyph::kYes))) &&
                  write_file(dir / "glyph-no.bmp", encode_bmp_4bpp(draw_glyph_pair(Glyph::kNo))) &&
                  write_file(dir / "zembrilo.ico", encode_ico_4bpp(icon)) &&
                  write_file(dir / "zembrilo-32.png", encode_png_rgba(icon));
  return ok ? 0 : 1;
}
