// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The SDL canvas painting the neutral test window into a surface: fills,
// edges, clipping and pictures land where the runtime puts them, in the
// classic colours.
#include <SDL.h>
#include <gtest/gtest.h>

#include "forms/classic/paint.h"
#include "forms/host/program.h"
#include "forms/sdl/sdl_canvas.h"
#include "forms/sdl/sdl_fonts.h"
#include "tests/support/test_window.h"

namespace {

struct Painted {
  forms::sdl::FontCache fonts;
  forms::sdl::SurfaceCache cache;
  std::vector<std::string> runs;
  std::unique_ptr<forms::Window> window;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_RGB888);

  Painted() {
    auto built = forms::build_with_media(testing_support::test_form_description().window,
                                         testing_support::test_readers(runs), fonts);
    if (built) window = std::move(built).value();
  }
  ~Painted() { SDL_FreeSurface(surface); }
  void paint(forms::Rect dirty) {
    forms::sdl::SurfaceCanvas canvas(surface, fonts, cache);
    forms::paint_window(canvas, *window, fonts, dirty);
  }
  forms::Color at(forms::Point p) const {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + p.y * surface->pitch;
    return (reinterpret_cast<const std::uint32_t*>(row)[p.x] & 0xFFFFFFu) | 0xFF000000u;  // as rgb() makes them
  }
  forms::Rect rect(std::string_view name) const { return window->client_rect(*window->find(name)); }
};

TEST(SdlCanvas, PaintsTheTestWindowsEdgesAndPicturesInTheClassicColours) {
  Painted p;
  ASSERT_NE(p.surface, nullptr) << SDL_GetError();
  ASSERT_NE(p.window, nullptr);
  p.paint({0, 0, 400, 200});
  const forms::Rect box = p.rect("PictureBox"), picture = p.rect("Picture"), yes = p.rect("btnYes");
  const std::pair<forms::Point, forms::Color> expected[] = {
      {{0, 0}, forms::rgb(192, 192, 192)},                               // the window's face
      {{box.x, box.y}, forms::rgb(128, 128, 128)},                       // sunken: shadow outside
      {{box.x + 1, box.y + 1}, forms::rgb(0, 0, 0)},                     // and the dark line inside
      {{box.x + 2, box.y + 2}, forms::rgb(128, 128, 128)},               // the grey test picture
      {{box.right() - 1, box.bottom() - 1}, forms::rgb(255, 255, 255)},  // highlight bottom-right
      {{picture.x, picture.y}, forms::rgb(255, 255, 0)},                 // the window-less picture
      {{picture.right() - 1, picture.bottom() - 1}, forms::rgb(255, 255, 0)},
      {{yes.x, yes.y}, forms::rgb(255, 255, 255)},                 // raised: highlight outside
      {{yes.right() - 1, yes.bottom() - 1}, forms::rgb(0, 0, 0)},  // dark shadow bottom-right
  };
  for (const auto& [pt, colour] : expected) EXPECT_EQ(p.at(pt), colour) << pt.x << "," << pt.y;
}

TEST(SdlCanvas, ARepaintTouchesOnlyTheDirtyRectangle) {
  Painted p;
  ASSERT_NE(p.window, nullptr);
  SDL_FillRect(p.surface, nullptr, SDL_MapRGB(p.surface->format, 1, 2, 3));
  const forms::Rect picture = p.rect("Picture");
  p.paint({picture.x, picture.y, 4, 4});
  EXPECT_EQ(p.at({picture.x + 3, picture.y + 3}), forms::rgb(255, 255, 0));
  EXPECT_EQ(p.at({picture.x + 4, picture.y + 4}), forms::rgb(1, 2, 3)) << "outside the dirty rectangle";
  EXPECT_EQ(p.at({0, 0}), forms::rgb(1, 2, 3));
}

}  // namespace

// At a device scale, text rasterised at the larger size must not run past the
// width the layout measured at its own size times the scale, or a control
// sized to its text loses its last letters.
TEST(SdlCanvas, ScaledTextKeepsWithinTheLayoutsWidth) {
  forms::sdl::FontCache fonts;
  forms::sdl::SurfaceCache cache;
  const forms::Font font{"Arial", -16, 400};
  // A long line whose hinted advances at 32 pixels add up wider than twice those at 16.
  const std::string text = "Um erro ocorreu em seu sistema. A prov\xC3\xA1vel causa \xC3\xA9 que ";
  const int room = fonts.text_size(font, text).width * 2;
  ASSERT_GT(room, 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, room + 100, 80, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  SDL_FillRect(surface, nullptr, 0xFFFFFF);
  forms::sdl::SurfaceCanvas canvas(surface, fonts, cache, 2);
  canvas.draw_text(font, text, {0, 0}, forms::rgb(0, 0, 0));
  int rightmost = -1;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) rightmost = std::max(rightmost, x);
  }
  SDL_FreeSurface(surface);
  EXPECT_GT(rightmost, room / 2);  // drawn, at the device's size
  EXPECT_LT(rightmost, room);
}
