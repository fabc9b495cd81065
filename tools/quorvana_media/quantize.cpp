// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Palette reductions for the icon images.
#include "quantize.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quorvana_media {

// Turns a canvas into pixels that hold palette numbers, by two independent routes: error-diffused
// matching against a fixed 16-colour table, or median cut, which derives the palette from the
// picture itself. Median cut first rounds the canvas to bytes, while dithering works on a float
// copy so that small errors carry on from pixel to pixel. Either result becomes RGB again by
// looking up each index. The fixed table is built once and shared by reference, and its order
// defines the index values.
const std::vector<Rgb>& system_colours() {
  static const std::vector<Rgb> colours{{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  return colours;
}

namespace {

// Ties go to the lower index, because only a strictly smaller distance replaces the best: (64, 0,
// 0) is equally far from black and (128, 0, 0), and gets black. The channels of c may lie outside
// 0..255, since diffused error is not clamped.
std::uint8_t nearest(const std::vector<Rgb>& palette, Color c) {
  std::size_t best = 0;
  double best_d = 1e30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Weighted distance: green counts most, as the eye sees it.
    const double dr = c.r - palette[i][0], dg = c.g - palette[i][1], db = c.b - palette[i][2];
    const double d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return static_cast<std::uint8_t>(best);
}

std::uint8_t to_byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

// The pixels are positions in the flat row-by-row pixel list, not colours; the other two fields
// are stale after a change to them until measure runs again.
struct Box {
  std::vector<std::size_t> pixels;
  int longest_channel = 0;
  double range = 0;
};

void measure(Box& box, const std::vector<Rgb>& colours) {
  // Starting below zero lets a single-colour box, whose ranges are all 0, still select channel 0;
  // equal ranges keep the earlier channel.
  box.range = -1;
  for (int ch = 0; ch < 3; ++ch) {
    int lo = 255, hi = 0;
    for (std::size_t p : box.pixels) {
      lo = std::min<int>(lo, colours[p][ch]);
      hi = std::max<int>(hi, colours[p][ch]);
    }
    if (hi - lo > box.range) {
      box.range = hi - lo;
      box.longest_channel = ch;
    }
  }
}

}  // namespace

IndexedImage dither_to_system_colours(const Canvas& canvas) {
  IndexedImage out{canvas.width, canvas.height, {}, system_colours()};
  Canvas work = canvas;
  out.index.resize(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height));
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const Color want = work.at(x, y);
      const std::uint8_t i = nearest(out.palette, want);
      out.index[static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width) + x] = i;
      // Pass on only part of the error: full diffusion turns the soft browns into speckle.
      constexpr double kDamping = 0.6;
      const Color err{(want.r - out.palette[i][0]) * kDamping, (want.g - out.palette[i][1]) * kDamping,
                      (want.b - out.palette[i][2]) * kDamping};
      // Error goes only to pixels not yet visited, and shares that would leave the canvas are
      // dropped. Grey 100 becomes 128, so err is -28 * 0.6 = -16.8 and the right neighbour changes
      // by -7.35.
      auto spread = [&](int dx, int dy, double w) {
        if (x + dx < 0 || x + dx >= canvas.width || y + dy >= canvas.height) return;
        Color& p = work.at(x + dx, y + dy);
        p = {p.r + err.r * w, p.g + err.g * w, p.b + err.b * w};
      };
      spread(1, 0, 7.0 / 16);
      spread(-1, 1, 3.0 / 16);
      spread(0, 1, 5.0 / 16);
      spread(1, 1, 1.0 / 16);
    }
  }
  return out;
}

// Box numbers are stored as bytes, so colours must not exceed 256.
IndexedImage median_cut(const Canvas& canvas, int colours) {
  const Image img = to_image(canvas);
  std::vector<Rgb> pixels(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = {img.rgb[i * 3], img.rgb[i * 3 + 1], img.rgb[i * 3 + 2]};
  std::vector<Box> boxes(1);
  boxes[0].pixels.resize(pixels.size());
  std::iota(boxes[0].pixels.begin(), boxes[0].pixels.end(), std::size_t{0});
  measure(boxes[0], pixels);
  while (static_cast<int>(boxes.size()) < colours) {
    // Split the box that spans the widest range, weighted by how many pixels it holds.
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      // Range 100 over 400 pixels scores 2000 and is split before range 200 over 64 pixels, which
      // scores 1600.
      return a.range * std::sqrt(double(a.pixels.size())) < b.range * std::sqrt(double(b.pixels.size()));
    });
    Box& box = *widest;
    const int ch = box.longest_channel;
    std::stable_sort(box.pixels.begin(), box.pixels.end(),
                     [&](std::size_t a, std::size_t b) { return pixels[a][ch] < pixels[b][ch]; });
    Box upper;
    const auto half = box.pixels.begin() + static_cast<std::ptrdiff_t>(box.pixels.size() / 2);
    upper.pixels.assign(half, box.pixels.end());
    box.pixels.erase(half, box.pixels.end());
    measure(box, pixels);
    measure(upper, pixels);
    // This comes last because growing the vector can invalidate the box reference.
    boxes.push_back(std::move(upper));
  }
  IndexedImage out{img.width, img.height, std::vector<std::uint8_t>(pixels.size()), {}};
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    double r = 0, g = 0, bl = 0;
    for (std::size_t p : boxes[b].pixels) {
      r += pixels[p][0];
      g += pixels[p][1];
      bl += pixels[p][2];
      out.index[p] = static_cast<std::uint8_t>(b);
    }
    const double n = double(boxes[b].pixels.size());
    out.palette.push_back({to_byte(r / n), to_byte(g / n), to_byte(bl / n)});
  }
  return out;
}

Image expand(const IndexedImage& indexed) {
  Image img(indexed.width, indexed.height);
  for (std::size_t i = 0; i < indexed.index.size(); ++i) {
    const Rgb& c = indexed.palette[indexed.index[i]];
    img.rgb[i * 3] = c[0];
    img.rgb[i * 3 + 1] = c[1];
    img.rgb[i * 3 + 2] = c[2];
  }
  return img;
}

}  // namespace quorvana_media
