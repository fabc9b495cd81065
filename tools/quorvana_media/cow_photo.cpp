// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Paints the cow photograph pixel by pixel, back to front: hazy pasture,
// a second cow in the corner, ears with a tag, horns, the furred head with
// its patches, eyes and muzzle, then the barbed wire and photographic grain.
#include "cow_photo.h"

#include <array>
#include <cmath>

#include "prng.h"

namespace quorvana_media {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCx = 96.0;  // centre line of the head
constexpr double kEyeY = 80.0, kEyeDx = 46.0;

const Color kWhiteFur{238, 232, 222};
const Color kRedFur{150, 72, 40};
const Color kDarkFur{52, 38, 33};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Coverage of a soft-edged shape from a signed distance (negative inside).
double coverage(double distance, double softness = 0.8) { return clamp01(0.5 - distance / (2.0 * softness)); }

// Signed distance to a rotated ellipse, approximated by scaling.
double ellipse_distance(double x, double y, double cx, double cy, double rx, double ry, double angle = 0.0) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
  const double k = std::sqrt((u / rx) * (u / rx) + (v / ry) * (v / ry));
  return (k - 1.0) * std::min(rx, ry);
}

// Half the width of the head at height y, from a few measured points.
double head_half_width(double y) {
  static const std::array<std::array<double, 2>, 10> pts{
      {{18, 22}, {30, 44}, {50, 54}, {72, 58}, {92, 53}, {112, 45}, {132, 41}, {152, 42}, {172, 46}, {200, 49}}};
  if (y <= pts.front()[0]) return pts.front()[1];
  for (std::size_t i = 1; i < pts.size(); ++i) {
    if (y <= pts[i][0]) {
      const double t = smoothstep(pts[i - 1][0], pts[i][0], y);
      return pts[i - 1][1] + (pts[i][1] - pts[i - 1][1]) * t;
    }
  }
  return pts.back()[1];
}

double head_top(double x) { return 22.0 + 0.011 * (x - kCx) * (x - kCx); }

double head_distance(double x, double y) {
  const double ragged = 1.6 * fbm(x * 0.35, y * 0.35, 7, 3);  // hair breaks the outline
  const double side = std::abs(x - kCx) - head_half_width(y);
  const double top = head_top(x) - y;
  return std::max(side, top) + ragged;
}

// Background: pale hazy sky over a blurred pasture and hedge.
Color background(double x, double y) {
  const Color sky{226, 230, 233}, hedge{196, 204, 186}, grass{210, 214, 188};
  const double haze = fbm(x * 0.025, y * 0.03, 11, 4);
  const double h = smoothstep(70, 130, y + 25 * haze);
  Color c = mix(sky, hedge, 0.6 * h);
  c = mix(c, grass, smoothstep(150, 187, y) * 0.5);
  const double blotch = fbm(x * 0.05, y * 0.05, 12, 3);
  return scale(c, 1.0 + 0.05 * blotch - 0.03 * (y / 187.0));
}

// Neck and chest behind the head, in shadow and slightly out of focus.
void paint_neck(Color& c, double x, double y) {
  const double hw = 44.0 + 34.0 * smoothstep(95, 187, y);
  const double d = std::max(std::abs(x - kCx) - hw, 95.0 - y) + 2.0 * fbm(x * 0.2, y * 0.2, 25, 2);
  if (d > 3.0) return;
  const double shade = 0.42 + 0.1 * fbm(x * 0.15, y * 0.3, 26, 3) + 0.08 * smoothstep(187, 120, y);
  c = mix(c, scale(kRedFur, shade), coverage(d, 2.0));
}

// Dark ear pointing sideways; side is -1 for the left ear and +1 for the right.
void paint_ear(Color& c, double x, double y, double side) {
  const double ex = kCx + side * 80.0, ey = 68.0;
  const double d = ellipse_distance(x, y, ex, ey, 27, 12.5, side * 0.22);
  if (d > 2.0) return;
  const double inner = ellipse_distance(x, y, ex + side * 2, ey + 2, 18, 6.5, side * 0.22);
  Color ear = scale(kDarkFur, 0.9 + 0.25 * fbm(x * 0.4, y * 0.9, 31, 3));
  ear = mix(ear, Color{118, 92, 84}, 0.55 * coverage(inner, 2.5));
  ear = mix(ear, scale(kDarkFur, 0.6), smoothstep(-4, 0, d) * 0.6);  // rim in shadow
  c = mix(c, ear, coverage(d, 0.9));
}

// Yellow plastic tag hanging from the left ear.
void paint_ear_tag(Color& c, double x, double y) {
  const double tx = kCx - 86.0, ty = 80.0, ang = 0.12;
  const double u = (x - tx) * std::cos(ang) + (y - ty) * std::sin(ang);
  const double v = -(x - tx) * std::sin(ang) + (y - ty) * std::cos(ang);
  const double d = std::max(std::abs(u) - 6.5, std::abs(v) - 7.5);
  if (d > 1.5) return;
  Color tag{236, 198, 40};
  tag = scale(tag, 1.05 - 0.25 * clamp01((u + 6.5) / 13.0));  // curved plastic, lit from the left
  if (std::abs(v + 1.0) < 2.2 && std::abs(u) < 4.5 && std::fmod(u + 10.0, 3.0) < 1.6) tag = {70, 60, 30};
  c = mix(c, tag, coverage(d, 0.6));
  c = mix(c, {80, 70, 40}, coverage(std::hypot(u, v + 6.0) - 1.3, 0.5));  // the pin
}

struct Horn {
  std::array<std::array<double, 2>, 48> pts;
  std::array<double, 48> radius;
};

Horn make_horn(double side) {
  Horn h{};
  const double p0x = kCx + side * 28, p0y = 32, p1x = kCx + side * 66, p1y = 30, p2x = kCx + side * 58, p2y = 1;
  for (std::size_t i = 0; i < h.pts.size(); ++i) {
    const double t = double(i) / double(h.pts.size() - 1), s = 1.0 - t;
    h.pts[i] = {s * s * p0x + 2 * s * t * p1x + t * t * p2x, s * s * p0y + 2 * s * t * p1y + t * t * p2y};
    h.radius[i] = 7.5 * (1.0 - t) + 1.6 * t;
  }
  return h;
}

// Horn: ivory at the base darkening to the tip, rounded by a light from above left.
void paint_horn(Color& c, double x, double y, const Horn& h) {
  double best = 1e9, best_t = 0, best_across = 0;
  for (std::size_t i = 0; i < h.pts.size(); ++i) {
    const double dist = std::hypot(x - h.pts[i][0], y - h.pts[i][1]);
    if (dist - h.radius[i] < best) {
      best = dist - h.radius[i];
      best_t = double(i) / double(h.pts.size() - 1);
      best_across = dist / h.radius[i];
    }
  }
  if (best > 2.0) return;
  Color horn = mix(Color{222, 212, 186}, Color{96, 86, 72}, smoothstep(0.45, 1.0, best_t));
  horn = scale(horn, 1.05 - 0.35 * best_across * best_across + 0.04 * fbm(x * 0.8, y * 0.2, 41, 2));
  c = mix(c, horn, coverage(best, 0.7));
}

// Which part of the face is reddish brown: around the eyes, the cheeks and the poll.
double red_patch(double x, double y) {
  const double dx = x - kCx, hw = head_half_width(y);
  const double jag = 5.0 * fbm(x * 0.09, y * 0.09, 51, 4);
  const double left_eye = ellipse_distance(x, y, kCx - kEyeDx + 2, kEyeY + 3, 19, 17) + jag;
  const double right_eye = ellipse_distance(x, y, kCx + kEyeDx - 3, kEyeY + 1, 15, 14) + jag;
  const double cheek = (hw - 11.0 - 0.08 * std::max(0.0, y - 90)) - std::abs(dx) + jag;
  const double poll = ellipse_distance(x, y, kCx + 8, 30, 22, 9) + jag;
  const double nearest = std::min({left_eye, right_eye, cheek, poll});
  return coverage(nearest, 1.6);
}

// Fur grain: fine streaks along the hair, which runs down the face from a whorl on the forehead.
double fur_grain(double x, double y) {
  const double wx = x - kCx, wy = y - 58.0;
  const double whorl = std::exp(-(wx * wx + wy * wy) / 500.0);
  const double angle = (1.0 - whorl) * (kPi / 2 + 0.3 * std::atan(wx / 40.0)) + whorl * (std::atan2(wy, wx) + kPi / 2);
  const double ca = std::cos(angle), sa = std::sin(angle);
  const double along = x * ca + y * sa, across = -x * sa + y * ca;
  const double streaks = value_noise(along * 0.16, across * 1.1, 61) * 2.0 - 1.0;
  return 0.65 * streaks + 0.35 * fbm(x * 0.5, y * 0.5, 62, 2);
}

void paint_eye(Color& c, double x, double y, double ex, double ey) {
  const double socket = ellipse_distance(x, y, ex, ey, 11, 8.5);
  c = scale(c, 1.0 - 0.35 * coverage(socket, 3.0));
  const double eye = ellipse_distance(x, y, ex, ey, 6.8, 5.0);
  c = mix(c, {28, 20, 17}, coverage(eye, 0.7));
  c = mix(c, {150, 140, 132}, coverage(ellipse_distance(x, y, ex - 2.2, ey - 1.8, 1.6, 1.2), 0.6));
}

void paint_muzzle(Color& c, double x, double y) {
  const double d = ellipse_distance(x, y, kCx, 184, 46, 32);
  if (d > 4.0) return;
  Color skin{206, 168, 158};
  skin = scale(skin, 0.92 + 0.12 * fbm(x * 0.3, y * 0.3, 71, 3) - 0.15 * smoothstep(175, 187, y));
  if (value_noise(x * 0.45, y * 0.45, 72) > 0.78) skin = mix(skin, {120, 86, 84}, 0.5);  // mottling
  c = mix(c, skin, coverage(d, 3.0));
  for (double side : {-1.0, 1.0}) {
    const double nostril = ellipse_distance(x, y, kCx + side * 23, 175, 8.5, 5, side * 0.5);
    c = mix(c, {58, 34, 34}, coverage(nostril, 1.2));
    c = mix(c, {240, 228, 224}, 0.6 * coverage(ellipse_distance(x, y, kCx + side * 12, 164, 3, 1.5), 1.0));
  }
}

// Shading and fur on the head, given the base colour at (x, y).
Color shaded_fur(double x, double y, Color base) {
  const double dx = x - kCx, rel = std::abs(dx) / head_half_width(y);
  double light = 1.0 - 0.4 * std::pow(std::min(rel, 1.2), 2.6) - 0.07 * dx / head_half_width(y);
  light += 0.06 * std::exp(-dx * dx / 150.0) * smoothstep(60, 100, y) * smoothstep(160, 130, y);  // nasal ridge
  light -= 0.1 * smoothstep(110, 140, y) * smoothstep(120, 150, y);  // under the cheekbones
  light *= 1.0 + 0.13 * fur_grain(x, y);
  return scale(base, light);
}

void paint_head(Color& c, double x, double y) {
  const double d = head_distance(x, y);
  if (d > 2.0) return;
  Color fur = mix(kWhiteFur, kRedFur, red_patch(x, y));
  const double tint = fbm(x * 0.06, y * 0.06, 55, 3);
  fur = {fur.r * (1.0 + 0.03 * tint), fur.g, fur.b * (1.0 - 0.05 * tint)};
  fur = shaded_fur(x, y, fur);
  c = mix(c, fur, coverage(d, 1.2));
  for (double side : {-1.0, 1.0}) paint_eye(c, x, y, kCx + side * kEyeDx, kEyeY);
  paint_muzzle(c, x, y);
}

// Distance to the two twisted strands of a barbed wire running along y = y0 + slope * x.
double wire_distance(double x, double y, double y0, double slope) {
  const double wy = y0 + slope * x;
  const double twist = 1.1 * std::sin(x * 0.55);
  return std::min(std::abs(y - wy - twist), std::abs(y - wy + twist)) - 0.75;
}

double barb_distance(double x, double y, double y0, double slope, double first) {
  double best = 1e9;
  for (double bx = first; bx < kPhotoWidth + 10; bx += 52) {
    const double by = y0 + slope * bx;
    for (double a : {0.9, 2.25, -0.9, -2.25}) {
      const double ex = bx + 5.5 * std::cos(a), ey = by + 5.5 * std::sin(a);
      const double t = clamp01(((x - bx) * (ex - bx) + (y - by) * (ey - by)) / (5.5 * 5.5));
      best = std::min(best, std::hypot(x - bx - t * (ex - bx), y - by - t * (ey - by)) - 0.6 * (1.0 - t) - 0.25);
    }
    best = std::min(best, std::hypot((x - bx) * 0.6, y - by) - 1.6);  // the wrap that holds the barbs
  }
  return best;
}

void paint_fence(Color& c, double x, double y) {
  struct Wire {
    double y0, slope, first;
  };
  for (const Wire& w : {Wire{44, 0.07, 20}, Wire{118, -0.05, 44}, Wire{158, 0.04, 128}}) {
    const double shadow = std::abs(y - (w.y0 + w.slope * x) - 6.0);
    if (head_distance(x, y) < 0) c = scale(c, 1.0 - 0.12 * coverage(shadow - 1.2, 1.8));
    const double d = std::min(wire_distance(x, y, w.y0, w.slope), barb_distance(x, y, w.y0, w.slope, w.first));
    const double rel = y - (w.y0 + w.slope * x);
    const Color metal = mix(Color{72, 72, 76}, Color{176, 176, 180}, smoothstep(0.5, -1.5, rel) * 0.8);
    c = mix(c, metal, coverage(d, 0.6));
  }
}

// The second cow, further away and out of focus in the lower-left corner:
// a smaller head like the first, seen through a few jittered samples.
void paint_second_cow(Color& c, double x, double y) {
  constexpr double kScale = 0.42, kLeft = 20.0, kTop = 110.0;
  if (x > 64 || y < 100) return;
  static const double jitter[5][2] = {{0, 0}, {1.4, 0.3}, {-1.3, 0.5}, {0.4, 1.4}, {-0.3, -1.4}};
  Color sum;
  for (const auto& j : jitter) {
    const double mx = kCx + (x + j[0] - kLeft) / kScale, my = (y + j[1] - kTop) / kScale;
    Color s = c;
    paint_ear(s, mx, my, -1.0);
    paint_ear(s, mx, my, 1.0);
    paint_head(s, mx, my);
    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b};
  }
  c = mix(scale(sum, 0.2), c, 0.12);  // a little haze over the distant cow
}

Color paint_pixel(double x, double y, const Horn& left, const Horn& right) {
  Color c = background(x, y);
  paint_neck(c, x, y);
  paint_second_cow(c, x, y);
  paint_horn(c, x, y, left);
  paint_horn(c, x, y, right);
  paint_ear(c, x, y, -1.0);
  paint_ear(c, x, y, 1.0);
  paint_ear_tag(c, x, y);
  paint_head(c, x, y);
  paint_fence(c, x, y);
  return c;
}

// Lens softness, a little vignetting and sensor grain.
void develop(Canvas& canvas) {
  Canvas soft = canvas;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      Color sum;
      double wsum = 0;
      for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
          const int sx = std::clamp(x + i, 0, canvas.width - 1), sy = std::clamp(y + j, 0, canvas.height - 1);
          const double w = (i == 0 ? 2.0 : 1.0) * (j == 0 ? 2.0 : 1.0);
          const Color& p = canvas.at(sx, sy);
          sum = {sum.r + w * p.r, sum.g + w * p.g, sum.b + w * p.b};
          wsum += w;
        }
      }
      soft.at(x, y) = mix(canvas.at(x, y), scale(sum, 1.0 / wsum), 0.55);
    }
  }
  Prng grain(0xC0FFEE);
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const double vx = (x - canvas.width / 2.0) / canvas.width, vy = (y - canvas.height / 2.0) / canvas.height;
      Color p = scale(soft.at(x, y), 1.0 - 0.18 * (vx * vx + vy * vy));
      const double luma = grain.gaussish() * 3.2;
      p = {p.r + luma + grain.gaussish(), p.g + luma + grain.gaussish(), p.b + luma + grain.gaussish() * 1.4};
      canvas.at(x, y) = p;
    }
  }
}

}  // namespace

Canvas paint_cow_photo() {
  Canvas canvas(kPhotoWidth, kPhotoHeight);
  const Horn left = make_horn(-1.0), right = make_horn(1.0);
  for (int y = 0; y < kPhotoHeight; ++y) {
    for (int x = 0; x < kPhotoWidth; ++x) canvas.at(x, y) = paint_pixel(x + 0.5, y + 0.5, left, right);
  }
  develop(canvas);
  return canvas;
}

namespace {

// The cartoon eyes' colour at the photograph's point (px, py), over c.
Color with_cartoon_eyes(Color c, double px, double py) {
  struct Eye {
    double x, y, look_x, look_y;
  };
  static const Eye eyes[] = {{kCx - kEyeDx + 2, kEyeY - 2, -5.5, -4.5}, {kCx + kEyeDx - 2, kEyeY - 2, 4.0, 6.0}};
  const auto blend = [&c](Color over, double a) {
    if (a > 0.0) c = mix(c, over, std::min(a, 1.0));
  };
  for (const Eye& e : eyes) {
    const double r = std::hypot(px - e.x, py - e.y);
    blend({12, 12, 12}, coverage(r - 17.0, 0.6));
    blend({252, 252, 250}, coverage(r - 15.0, 0.6));
    blend({8, 8, 8}, coverage(std::hypot(px - e.x - e.look_x, py - e.y - e.look_y) - 6.0, 0.6));
    blend({250, 250, 250}, coverage(std::hypot(px - e.x - e.look_x + 2.2, py - e.y - e.look_y + 2.2) - 1.6, 0.5));
  }
  return c;
}

}  // namespace

void paint_cartoon_eyes(Canvas& canvas) {
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) canvas.at(x, y) = with_cartoon_eyes(canvas.at(x, y), x + 0.5, y + 0.5);
  }
}

Canvas paint_sick_cow_square(double left, double top, double side, int size) {
  constexpr int kSamples = 4;  // per pixel and axis
  const Horn left_horn = make_horn(-1.0), right_horn = make_horn(1.0);
  const double step = side / size;
  Canvas canvas(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Color sum;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          const double px = left + (x + (i + 0.5) / kSamples) * step, py = top + (y + (j + 0.5) / kSamples) * step;
          const Color c = with_cartoon_eyes(paint_pixel(px, py, left_horn, right_horn), px, py);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      canvas.at(x, y) = scale(sum, 1.0 / (kSamples * kSamples));
    }
  }
  return canvas;
}

}  // namespace quorvana_media
