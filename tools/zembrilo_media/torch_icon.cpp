// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// torch_icon.cpp: a dithered dark-blue disc, lit from the upper left; across it
// a torch held diagonally, grey handle to the lower left, its cup in the
// middle, and a red flame with a yellow heart licking towards the upper right.
#include "torch_icon.h"

#include <cmath>

#include "geometry.h"
#include "palette.h"

namespace zembrilo_media {
namespace {

// The shapes are laid out on 32 x 32; other sizes scale the pixel centres.
constexpr int kDrawnSize = 32;
constexpr Point kDiscCentre{16.0, 16.0};
constexpr double kDiscRadius = 15.8;

// The torch's axis runs from the handle's end up to the flame's tip.
constexpr Point kHandleEnd{6.0, 26.0};
constexpr Point kCupBottom{14.0, 18.0};
constexpr Point kCupTop{16.5, 15.5};
constexpr Point kFlameTip{26.5, 5.5};

// 4 x 4 ordered-dither thresholds in [0, 1).
double dither_threshold(int x, int y) {
  constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kBayer[y % 4][x % 4] + 0.5) / 16.0;
}

// Brightness 0 (black) .. 1 (dark blue) .. 2 (blue): mostly dark blue, a little
// lighter towards the upper left and darker towards the lower right.
std::uint8_t disc_colour(int x, int y, Point p) {
  const double towards_light = -((p.x - kDiscCentre.x) + (p.y - kDiscCentre.y)) / (kDiscRadius * std::sqrt(2.0));
  const double level = std::clamp(0.85 + 0.55 * towards_light, 0.0, 1.999);
  const double fraction = level - std::floor(level);
  const bool upper = fraction > dither_threshold(x, y);
  if (level < 1.0) return upper ? kDarkBlue : kBlack;
  return upper ? kBlue : kDarkBlue;
}

// Handle: a grey rod with a silver highlight on its upper-left side and a black
// edge on its lower-right side.
bool paint_handle(Canvas& c, int x, int y, Point p) {
  if (distance_to_segment(p, kHandleEnd, kCupBottom) > 1.9) return false;
  const double side = side_of_line(p, kHandleEnd, kCupBottom);  // positive: lower right
  c.set(x, y, side < -0.7 ? kSilver : side > 0.9 ? kBlack : kGrey);
  return true;
}

// Cup: a grey collar widening towards the flame, black rim where the handle
// enters it, silver on its lit side and black on its shaded side.
bool paint_cup(Canvas& c, int x, int y, Point p) {
  const double t = along_line(p, kCupBottom, kCupTop);
  const double half_width = 2.2 + 1.6 * std::clamp(t, 0.0, 1.0);
  const double side = side_of_line(p, kCupBottom, kCupTop);
  if (t < -0.06 || t > 1.1 || std::abs(side) > half_width) return false;
  const bool rim = t < 0.25, lit = side<-half_width + 1.2, shaded = side> half_width - 1.0;
  c.set(x, y, rim || shaded ? kBlack : lit ? kSilver : kGrey);
  return true;
}

// Flame: three teardrop tongues rising from the cup, the longest along the
// torch's axis. Each is red with a yellow heart and a dark-red lower edge.
struct Tongue {
  Point base, tip;
  double width;  // widest half-width, reached about a quarter of the way up
};

constexpr Tongue kTongues[] = {
    {kCupTop, kFlameTip, 4.2},
    {{15.5, 15.0}, {18.5, 3.5}, 2.6},
    {{17.5, 16.5}, {29.0, 11.5}, 2.4},
};

// 0 on the tongue's axis, 1 at its edge, above 1 outside; sign tells the side.
double tongue_depth(const Tongue& tongue, Point p, double& along) {
  along = along_line(p, tongue.base, tongue.tip);
  if (along < 0.0 || along > 1.0) return 2.0;
  const double half_width = tongue.width * 1.9 * std::sqrt(along + 0.12) * std::pow(1.0 - along, 1.2);
  return side_of_line(p, tongue.base, tongue.tip) / half_width;
}

bool paint_flame(Canvas& c, int x, int y, Point p) {
  bool inside = false, heart = false, fringe = false;
  for (const Tongue& tongue : kTongues) {
    double along = 0.0;
    const double depth = tongue_depth(tongue, p, along);
    if (std::abs(depth) > 1.0) continue;
    inside = true;
    heart = heart || (std::abs(depth) < 0.5 && along < 0.6);
    fringe = fringe || depth > 0.75;
  }
  if (!inside) return false;
  c.set(x, y, heart ? kYellow : fringe ? kDarkRed : kRed);
  return true;
}

}  // namespace

MaskedCanvas draw_torch_icon(int size) {
  const double scale = double(kDrawnSize) / size;
  MaskedCanvas icon{Canvas(size, size, kBlack), std::vector<bool>(static_cast<std::size_t>(size * size), false)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Point centre = pixel_centre(x, y);
      const Point p{centre.x * scale, centre.y * scale};
      if (distance(p, kDiscCentre) > kDiscRadius) continue;  // see-through, left black
      icon.opaque[static_cast<std::size_t>(y * size + x)] = true;
      if (paint_flame(icon.image, x, y, p) || paint_cup(icon.image, x, y, p) || paint_handle(icon.image, x, y, p))
        continue;
      icon.image.set(x, y, disc_colour(x, y, p));
    }
  }
  return icon;
}

}  // namespace zembrilo_media
