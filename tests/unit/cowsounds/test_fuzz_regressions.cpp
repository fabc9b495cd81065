// Replays the fuzzers' seed corpus and every saved crashing input
// (tests/fuzz/corpus/<reader>/, tests/fuzz/regressions/<reader>/) through
// its reader: none may crash, and every failure must say what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/fuzz_readers.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t replay(const char* kind) {
  std::size_t count = 0;
  for (const auto& [reader, run] : fuzz_readers::all()) {
    const fs::path dir = fs::path(MEDIA_FUZZ_DIR) / kind / reader;
    if (!fs::is_directory(dir)) continue;
    for (const auto& file : fs::directory_iterator(dir)) {
      if (!file.is_regular_file() || file.path().filename().string().starts_with(".")) continue;
      SCOPED_TRACE(file.path().string());
      const auto bytes = read_file(file.path());
      EXPECT_EQ(run(bytes).find("failure without a message"), std::string::npos);
      ++count;
    }
  }
  return count;
}

// A folder no reader takes would never be replayed nor fuzzed.
TEST(FuzzInputs, EveryFolderBelongsToAReaderAndEveryReaderHasSeeds) {
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path root = fs::path(MEDIA_FUZZ_DIR) / kind;
    if (!fs::is_directory(root)) continue;
    for (const auto& dir : fs::directory_iterator(root))
      EXPECT_TRUE(fuzz_readers::all().contains(dir.path().filename().string()))
          << dir.path() << " is not the folder of a reader in readers.txt";
  }
  for (const auto& [reader, run] : fuzz_readers::all()) {
    const fs::path seeds = fs::path(MEDIA_FUZZ_DIR) / "corpus" / reader;
    EXPECT_TRUE(fs::is_directory(seeds) && !fs::is_empty(seeds)) << reader << " has no seeds";
  }
}

TEST(FuzzInputs, SeedCorpusReplaysCleanly) {
  EXPECT_GT(replay("corpus"), 0u) << "no seeds found under " MEDIA_FUZZ_DIR;
}

TEST(FuzzInputs, SavedRegressionsReplayWithoutCrashing) { replay("regressions"); }

}  // namespace
