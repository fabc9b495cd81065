// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Replays the fuzzers' seed corpus and every saved input that once troubled a
// reader (tests/fuzz/corpus/<reader>/, tests/fuzz/regressions/<reader>/)
// through its reader: none may crash, every failure must say what is wrong,
// and every seed, a valid input, must decode.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_readers.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Input {
  std::string reader;
  fs::path path;
};

// The files of one kind of folder, for every reader.
std::vector<Input> inputs(const char* kind) {
  std::vector<Input> out;
  for (const auto& [reader, run] : fuzz_readers::all()) {
    const fs::path dir = fs::path(MEDIA_FUZZ_DIR) / kind / reader;
    if (!fs::is_directory(dir)) continue;
    for (const auto& file : fs::directory_iterator(dir))
      if (file.is_regular_file() && !file.path().filename().string().starts_with("."))
        out.push_back({reader, file.path()});
  }
  return out;
}

fuzz_readers::Outcome replay(const Input& input) {
  const auto bytes = read_file(input.path);
  return fuzz_readers::all().at(input.reader)(bytes);
}

// A folder no reader takes would never be replayed nor fuzzed; a reader
// without seeds or regressions would be fuzzed blind or replayed by nothing.
TEST(FuzzInputs, EveryFolderBelongsToAReaderAndEveryReaderHasSeedsAndRegressions) {
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path root = fs::path(MEDIA_FUZZ_DIR) / kind;
    ASSERT_TRUE(fs::is_directory(root)) << root;
    for (const auto& dir : fs::directory_iterator(root))
      EXPECT_TRUE(fuzz_readers::all().contains(dir.path().filename().string()))
          << dir.path() << " is not the folder of a reader in readers.txt";
    const auto files = inputs(kind);
    for (const auto& [reader, run] : fuzz_readers::all())
      EXPECT_TRUE(std::ranges::any_of(files, [&](const Input& f) { return f.reader == reader; }))
          << reader << " has nothing in " << kind << "/";
  }
}

TEST(FuzzInputs, EverySeedDecodes) {
  for (const auto& seed : inputs("corpus")) {
    const auto outcome = replay(seed);
    EXPECT_TRUE(outcome.decoded) << seed.path << " is a seed but " << seed.reader
                                 << " read none of it: " << outcome.failures;
    EXPECT_EQ(outcome.failures.find("failure without a message"), std::string::npos) << seed.path;
  }
}

TEST(FuzzInputs, SavedRegressionsReplayAndFailuresSayWhy) {
  for (const auto& regression : inputs("regressions")) {
    const auto outcome = replay(regression);
    EXPECT_EQ(outcome.failures.find("failure without a message"), std::string::npos) << regression.path;
  }
}

}  // namespace
