// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// bench_quorvana's entry: runs the benchmarks on SDL's dummy video driver
// (no display needed) and ends with the ratios of our block reading to
// libgsf's, taken from the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// The console report, plus each benchmark's time per iteration: the median
// when repetitions give one, else the best run.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[name] = t;
        continue;
      }
      auto [it, added] = best_.emplace(name, t);
      if (!added) it->second = {std::min(it->second.real, t.real), std::min(it->second.cpu, t.cpu)};
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void print_ratio(const char* label, const std::string& ours, const std::string& theirs) const {
    const Times* a = find(ours);
    const Times* b = find(theirs);
    if (a == nullptr || b == nullptr || b->real <= 0 || b->cpu <= 0) return;
    std::printf("%-44s real time %.3f, CPU time %.3f  (%s / %s)\n", label, a->real / b->real, a->cpu / b->cpu,
                ours.c_str(), theirs.c_str());
  }

 private:
  struct Times {
    double real, cpu;
  };
  const Times* find(const std::string& name) const {
    if (auto m = medians_.find(name); m != medians_.end()) return &m->second;
    if (auto b = best_.find(name); b != best_.end()) return &b->second;
    return nullptr;
  }

  std::map<std::string, Times> best_, medians_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // a display may be set; the window benchmarks need none
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_quorvana: SDL cannot start: %s\n", SDL_GetError());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  reporter.print_ratio("object blocks, ours / libgsf:", "BM_OursObjectBlocks", "BM_GsfObjectStreams");
  reporter.print_ratio("all blocks (pictures too), ours / libgsf:", "BM_OursAllBlocks", "BM_GsfObjectStreams");
  SDL_Quit();
  return 0;
}
