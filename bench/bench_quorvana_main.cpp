// bench_quorvana's entry: runs the benchmarks on SDL's dummy video driver
// (no display needed) and ends with the ratios of our block reading to
// libgsf's, taken from the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// The console report, plus each benchmark's best time per iteration.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double t = run.GetAdjustedRealTime();
      auto [it, added] = best_.emplace(run.benchmark_name(), t);
      if (!added && t < it->second) it->second = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void print_ratio(const char* label, const std::string& ours, const std::string& theirs) const {
    const auto a = best_.find(ours), b = best_.find(theirs);
    if (a == best_.end() || b == best_.end() || b->second <= 0) return;
    std::printf("%-48s %.3f  (%s / %s)\n", label, a->second / b->second, ours.c_str(), theirs.c_str());
  }

 private:
  std::map<std::string, double> best_;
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
