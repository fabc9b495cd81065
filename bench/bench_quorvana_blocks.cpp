// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Reading quorvana's stored blocks: ours into pictures and sound objects,
// and, for comparison, the same compound files read stream by stream through
// libgsf. bench_quorvana_main.cpp prints the ratios.
#include <benchmark/benchmark.h>
#include <gsf/gsf.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cowsounds/object_block.h"
#include "cowsounds/picture_block.h"
#include "quorvana_media.h"

namespace {

namespace media = cowsounds::media;

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "bench: %s\n", what);
  std::abort();
}

void read_object_blocks() {
  for (auto block : {media::ole1_object_block, media::ole2_object_block}) {
    auto object = cowsounds::read_object_block(block);
    require(object.ok(), "an object block does not read");
    benchmark::DoNotOptimize(object);
  }
}

void BM_OursObjectBlocks(benchmark::State& state) {
  for (auto _ : state) read_object_blocks();
}
BENCHMARK(BM_OursObjectBlocks)->Unit(benchmark::kMicrosecond);

void BM_OursAllBlocks(benchmark::State& state) {
  for (auto _ : state) {
    auto icon = cowsounds::read_icon_block(media::form1_icon_block);
    auto picture1 = cowsounds::read_picture_block(media::picture1_block);
    auto picture2 = cowsounds::read_picture_block(media::picture2_block);
    require(icon.ok() && picture1.ok() && picture2.ok(), "a picture block does not read");
    benchmark::DoNotOptimize(icon);
    benchmark::DoNotOptimize(picture1);
    benchmark::DoNotOptimize(picture2);
    read_object_blocks();
  }
}
BENCHMARK(BM_OursAllBlocks)->Unit(benchmark::kMicrosecond);

// Every stream of one compound file, each copied out whole, as our reader does
// with the streams it keeps. Returns the bytes read.
std::size_t read_streams_with_gsf(std::span<const std::uint8_t> file) {
  GsfInput* input = gsf_input_memory_new(file.data(), static_cast<gsf_off_t>(file.size()), FALSE);
  GError* error = nullptr;
  GsfInfile* ole = gsf_infile_msole_new(input, &error);
  require(ole != nullptr, "libgsf cannot open a compound file");
  std::size_t total = 0;
  std::vector<guint8> bytes;
  for (int i = 0; i < gsf_infile_num_children(ole); ++i) {
    GsfInput* stream = gsf_infile_child_by_index(ole, i);
    const auto size = static_cast<std::size_t>(gsf_input_size(stream));
    bytes.resize(size);
    require(size == 0 || gsf_input_read(stream, size, bytes.data()) != nullptr, "libgsf cannot read a stream");
    benchmark::DoNotOptimize(bytes.data());
    total += size;
    g_object_unref(stream);
  }
  g_object_unref(ole);
  g_object_unref(input);
  return total;
}

void BM_GsfObjectStreams(benchmark::State& state) {
  gsf_init();
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (auto block : {media::ole1_object_block, media::ole2_object_block}) {
      auto file = cowsounds::object_compound_file(block);
      require(file.ok(), "an object block holds no compound file");
      bytes += read_streams_with_gsf(file.value());
    }
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GsfObjectStreams)->Unit(benchmark::kMicrosecond);

}  // namespace
