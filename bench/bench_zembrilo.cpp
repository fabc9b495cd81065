// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// zembrilo's evasive move, measured without a display: one pointer-motion
// report over btnNao through the handler to the two rectangles repainted into
// a memory canvas; a burst of 10,000 reports showing that the heap stays
// flat; and the backend's sound output fed 10,000 beeps (SDL's dummy audio
// driver), timing how long sound goes on after the last one.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "fakeerror/main_unit.h"
#include "fakeerror/resources.h"
#include "forms/application/application.h"
#include "forms/sdl/sdl_audio.h"
#include "tests/support/fake_platform.h"
#include "tests/support/memory_canvas.h"

namespace {

// The fake without its text log: rectangles kept in a reused buffer, beeps counted.
class QuietPlatform : public testing_support::FakePlatform {
 public:
  std::vector<forms::Rect> dirty;
  long long beeps_requested = 0;

  QuietPlatform() { dirty.reserve(16); }
  void invalidate(forms::Rect r) override { dirty.push_back(r); }
  void beep() override { ++beeps_requested; }
};

struct Dialog {
  QuietPlatform platform;
  forms::Application app{fakeerror::zembrilo_resources()};
  TForm1* form = nullptr;
  testing_support::MemoryCanvas canvas;

  Dialog() : canvas(507, 181, platform) {
    app.create_form(form);
    std::vector<std::string> media_errors;
    if (!app.open(platform, media_errors).ok()) std::abort();
    form->show();
    form->host().paint(canvas, {0, 0, 507, 181});
    platform.dirty.clear();
  }

  // One report at `ms` after midnight, then the repaint the loop would do.
  std::size_t move_and_repaint(int ms) {
    platform.now = {ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000};
    const forms::Rect r = form->window().client_rect(*form->btnNao);
    form->host().mouse_move({r.x + r.width / 2, r.y + r.height / 2}, 0, 0);
    const std::size_t rects = platform.dirty.size();
    for (const forms::Rect& d : platform.dirty) form->host().paint(canvas, d);
    platform.dirty.clear();
    return rects;
  }
};

void BM_PointerMoveOverNao(benchmark::State& state) {
  Dialog d;
  int ms = 1;
  std::size_t rects = 0, moves = 0;
  const long long pixels_before = d.canvas.pixels_written;
  for (auto _ : state) {
    rects += d.move_and_repaint(ms);
    ms += 37;
    ++moves;
  }
  state.counters["rects_per_move"] = static_cast<double>(rects) / static_cast<double>(moves);
  state.counters["pixels_per_move"] =
      static_cast<double>(d.canvas.pixels_written - pixels_before) / static_cast<double>(moves);
  state.counters["beeps_per_move"] = static_cast<double>(d.platform.beeps_requested) / static_cast<double>(moves);
}
BENCHMARK(BM_PointerMoveOverNao);

void BM_BurstOf10000Moves(benchmark::State& state) {
  Dialog d;
  d.move_and_repaint(0);  // first use of every cache
  double growth = 0;
  for (auto _ : state) {
    const std::size_t heap_before = mallinfo2().uordblks;
    for (int i = 1; i <= 10'000; ++i) d.move_and_repaint(i * 7);
    const std::size_t heap_after = mallinfo2().uordblks;
    growth = std::max(growth, static_cast<double>(heap_after) - static_cast<double>(heap_before));
  }
  state.counters["heap_growth_bytes"] = growth;
  state.counters["beeps_requested"] = static_cast<double>(d.platform.beeps_requested);
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_BurstOf10000Moves)->Unit(benchmark::kMillisecond);

// Milliseconds from the last of 10,000 beeps until the output reports that
// it has nothing left to play: one beep's length (160 ms) plus the device's
// buffer when beeps replace each other, 10,000 times that if they queued.
void BM_BeepBurstDrains(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    state.SkipWithError("SDL events did not start");
    return;
  }
  double worst_ms = 0;
  for (auto _ : state) {
    forms::sdl::AudioOutput out;
    for (int i = 0; i < 10'000; ++i) out.beep();
    const auto last = std::chrono::steady_clock::now();
    SDL_Event e;
    bool drained = false;
    while (!drained && SDL_WaitEventTimeout(&e, 5000)) drained = e.type == out.finished_event();
    if (!drained) {
      state.SkipWithError("the sound output never finished");
      break;
    }
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - last;
    worst_ms = std::max(worst_ms, ms.count());
    out.on_finished();
  }
  state.counters["drain_after_last_beep_ms"] = worst_ms;
  SDL_Quit();
}
BENCHMARK(BM_BeepBurstDrains)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
