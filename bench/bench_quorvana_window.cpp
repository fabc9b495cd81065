// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// quorvana's window, measured with the SDL backend's real text and drawing but
// no display: building Form1 from its description (media read, labels
// measured with SDL_ttf), drawing one full frame into an offscreen surface,
// one pointer move over the link (border set, the link's rectangle redrawn)
// through the backend on SDL's dummy video driver, and one accessible
// description update.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cowsounds/form1.h"
#include "cowsounds/handlers.h"
#include "cowsounds/sound_rec.h"
#include "forms/classic/paint.h"
#include "forms/host/form_host.h"
#include "forms/sdl/sdl_canvas.h"
#include "forms/sdl/sdl_fonts.h"
#include "forms/sdl/sdl_platform.h"

namespace {

constexpr forms::Rect kClient{0, 0, 473, 294};

// What quorvana's entry hands to build_window, measuring text with `text`.
struct Builder {
  forms::ObjectServers servers = cowsounds::object_servers();
  forms::BuildContext context;

  explicit Builder(forms::TextMetrics& text)
      : context{&text, cowsounds::picture_reader(), cowsounds::icon_reader(), &servers} {}

  std::unique_ptr<forms::Window> build() {
    auto built = forms::build_window(cowsounds::form1_description(), context);
    if (!built) {
      std::fprintf(stderr, "bench: Form1 does not build: %s\n", built.error().c_str());
      std::abort();
    }
    return std::move(built).value();
  }
};

// Fonts already open, as on every build after the first in one run.
void BM_BuildForm1(benchmark::State& state) {
  forms::sdl::FontCache fonts;
  Builder builder(fonts);
  builder.build();
  for (auto _ : state) benchmark::DoNotOptimize(builder.build());
}
BENCHMARK(BM_BuildForm1)->Unit(benchmark::kMicrosecond);

// The build as start-up does it: fonts looked up (fontconfig) and opened too.
void BM_BuildForm1_FontsCold(benchmark::State& state) {
  for (auto _ : state) {
    forms::sdl::FontCache fonts;
    Builder builder(fonts);
    benchmark::DoNotOptimize(builder.build());
  }
}
BENCHMARK(BM_BuildForm1_FontsCold)->Unit(benchmark::kMicrosecond);

// The window drawn into a surface at a device scale (1: the layout's pixels).
struct Offscreen {
  int scale = 1;
  forms::sdl::FontCache fonts;
  std::unique_ptr<forms::Window> window = Builder(fonts).build();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kClient.width* scale, kClient.height* scale, 32, SDL_PIXELFORMAT_RGB888);

  explicit Offscreen(int s = 1) : scale(s) {
    if (surface == nullptr) std::abort();
  }
  ~Offscreen() { SDL_FreeSurface(surface); }

  void draw(forms::sdl::SurfaceCache& cache) {
    forms::sdl::SurfaceCanvas canvas(surface, fonts, cache, scale);
    forms::paint_window(canvas, *window, fonts, kClient);
  }
};

// A repaint of the whole window: pictures and texts already cached as
// surfaces; at device scale 1 and 2 (the argument).
void BM_DrawFullFrame(benchmark::State& state) {
  Offscreen o(static_cast<int>(state.range(0)));
  forms::sdl::SurfaceCache cache;
  o.draw(cache);
  for (auto _ : state) {
    o.draw(cache);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawFullFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The first frame: photographs converted and every text rendered on the way.
void BM_DrawFirstFrame(benchmark::State& state) {
  Offscreen o;
  for (auto _ : state) {
    forms::sdl::SurfaceCache cache;
    o.draw(cache);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawFirstFrame)->Unit(benchmark::kMicrosecond);

// A FormHost that notes how much of the window each paint covers.
class MeasuredHost final : public forms::FormHost {
 public:
  using FormHost::FormHost;
  long long painted_pixels = 0;
  int paints = 0;
  void paint(forms::Canvas& canvas, forms::Rect dirty) override {
    painted_pixels += static_cast<long long>(dirty.width) * dirty.height;
    ++paints;
    FormHost::paint(canvas, dirty);
  }
};

// One move event over "Sobre...": Label5_MouseMove sets the border, the
// backend repaints what was invalidated onto the window surface.
void BM_HoverMoveOverLink(benchmark::State& state) {
  auto started = forms::make_platform();
  if (!started) {
    state.SkipWithError(started.error().c_str());
    return;
  }
  const std::unique_ptr<forms::Platform> platform = std::move(started).value();
  auto& sdl = static_cast<forms::sdl::SdlPlatform&>(*platform);
  auto window = Builder(*platform).build();
  MeasuredHost host(*platform, *window);
  forms::bind_by_convention(*window, cowsounds::form1_handlers(host));
  if (!host.open().ok()) {
    state.SkipWithError("cannot open the window");
    return;
  }
  platform->show_window();
  sdl.flush_paint();
  const forms::Rect link = window->client_rect(*window->find("Label5"));
  const forms::Point over_link{link.x + link.width / 2, link.y + link.height / 2};
  host.mouse_move(over_link, 0, 0);
  sdl.flush_paint();
  host.painted_pixels = 0;
  host.paints = 0;
  for (auto _ : state) {
    host.mouse_move(over_link, 0, 0);
    sdl.flush_paint();
  }
  const double moves = static_cast<double>(state.iterations());
  state.counters["paints_per_move"] = host.paints / moves;
  state.counters["pixels_per_move"] = static_cast<double>(host.painted_pixels) / moves;
  state.counters["link_pixels"] = link.width * link.height;
}
BENCHMARK(BM_HoverMoveOverLink)->Unit(benchmark::kMicrosecond);

}  // namespace

// One accessible description update: the focus moves between the two
// photographs, the window's description is made again, compared with the one
// sent last and handed to the backend.
void BM_AccessibleDescriptionUpdate(benchmark::State& state) {
  auto started = forms::make_platform();
  if (!started) {
    state.SkipWithError(started.error().c_str());
    return;
  }
  const std::unique_ptr<forms::Platform> platform = std::move(started).value();
  auto window = Builder(*platform).build();
  forms::FormHost host(*platform, *window);
  forms::bind_by_convention(*window, cowsounds::form1_handlers(host));
  if (!host.open().ok()) {
    state.SkipWithError("cannot open the window");
    return;
  }
  platform->show_window();
  host.window_shown();
  forms::Control* pictures[] = {window->find("Picture1"), window->find("Picture2")};
  int i = 0;
  for (auto _ : state) {
    host.set_focus(pictures[i ^= 1]);
    host.publish_accessibility();
  }
}
BENCHMARK(BM_AccessibleDescriptionUpdate)->Unit(benchmark::kMicrosecond);
