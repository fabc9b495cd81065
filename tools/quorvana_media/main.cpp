// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// gen_quorvana_media: makes quorvana's pictures, icon and sounds.
//   gen_quorvana_media <outdir>
// The output depends only on this program, so the committed files can be made
// again byte for byte.
#include <iostream>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "common/byte_buffer.h"
#include "cow_photo.h"
#include "ico_file.h"
#include "loudspeaker.h"
#include "moo_synth.h"
#include "png_file.h"
#include "quantize.h"
#include "wave_file.h"

namespace {

using namespace quorvana_media;

// The square of the sick-cow picture that holds the head with its cartoon eyes.
constexpr int kHeadLeft = 20, kHeadTop = 14, kHeadSize = 154;
constexpr int kIconColours = 54;
// The icon's sizes besides the window's own 32 and 48, each drawn at its
// size: the small ones reduced from the photograph's head, the large ones
// painted from the cow's shapes (the photograph has 154 pixels across the
// head); 192 and 512 are the web app's icons. The program file's icon takes
// the sizes kFileIconSizes names.
constexpr int kReducedSizes[] = {16, 24};
constexpr int kPaintedSizes[] = {64, 128, 256, 192, 512};
constexpr int kFileIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// One size of the icon: its full-colour picture and its palette image.
struct IconSize {
  int size;
  Image picture;
  IndexedImage indexed;
};

std::vector<IconSize> icon_sizes(const Image& head) {
  std::vector<IconSize> sizes;
  for (int size : kReducedSizes) {
    const Canvas reduced = reduce(head, size);
    sizes.push_back({size, to_image(reduced), median_cut(reduced, kIconColours)});
  }
  for (int size : kPaintedSizes) {
    const Canvas painted = paint_sick_cow_square(kHeadLeft, kHeadTop, kHeadSize, size);
    sizes.push_back({size, to_image(painted), median_cut(painted, 256)});
  }
  return sizes;
}

const IndexedImage* indexed_of_size(const std::vector<IconSize>& sizes, int size) {
  for (const IconSize& s : sizes) {
    if (s.size == size) return &s.indexed;
  }
  return nullptr;
}

bool write(const std::string& dir, const std::string& name, const Bytes& bytes) {
  if (tools_common::write_file(dir + "/" + name, bytes)) return true;
  std::cerr << "gen_quorvana_media: cannot write " << dir << "/" << name << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gen_quorvana_media <outdir>\n";
    return 2;
  }
  const std::string dir = argv[1];

  const Image normal = to_image(paint_cow_photo());
  Canvas sick_canvas = to_canvas(crop(normal, 0, 0, kPhotoWidth - 1, kPhotoHeight));
  paint_cartoon_eyes(sick_canvas);
  const Image sick = to_image(sick_canvas);

  const Image head = crop(sick, kHeadLeft, kHeadTop, kHeadSize, kHeadSize);
  const IndexedImage icon32 = dither_to_system_colours(reduce(head, 32));
  const IndexedImage icon48 = median_cut(reduce(head, 48), kIconColours);

  // The program file's icon: every size, the window's own two images among them.
  const std::vector<IconSize> sizes = icon_sizes(head);
  std::vector<IconPicture> file_icon;
  for (int size : kFileIconSizes) {
    if (size == 32)
      file_icon.push_back({&icon32, 4});
    else if (size == 48)
      file_icon.push_back({&icon48, 8});
    else
      file_icon.push_back({indexed_of_size(sizes, size), 8});
  }
  bool ok = write(dir, "quorvana-program.ico", ico_file(file_icon));
  for (const IconSize& s : sizes)
    ok = ok && write(dir, "quorvana-" + std::to_string(s.size) + ".png", png_file(s.picture));

  ok = ok && write(dir, "normal-cow.bmp", bmp_file(normal)) && write(dir, "sick-cow.bmp", bmp_file(sick)) &&
       write(dir, "quorvana.ico", ico_file(icon32, icon48)) &&
       write(dir, "quorvana-32.png", png_file(expand(icon32))) &&
       write(dir, "quorvana-48.png", png_file(expand(icon48))) &&
       write(dir, "loudspeaker.bmp", bmp_file(paint_loudspeaker())) &&
       write(dir, "normal-cow.wav", wave_file_16(normal_moo())) && write(dir, "sick-cow.wav", wave_file_8(sick_moo()));
  return ok ? 0 : 1;
}
