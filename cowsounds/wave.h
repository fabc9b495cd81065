// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Reader for RIFF WAVE files holding uncompressed PCM. The samples are not
// copied: the sound points into the bytes that were read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "forms/result.h"
#include "forms/sound.h"

namespace cowsounds {

struct WaveFormat {
  int format_tag = 0;
  int channels = 0;
  int samples_per_second = 0;
  int bytes_per_second = 0;
  int block_align = 0;
  int bits_per_sample = 0;
};

struct WaveData {
  WaveFormat format;
  std::optional<std::uint32_t> fact_samples;  // the "fact" chunk's sample count, if there is one
  std::size_t file_size = 0;                  // RIFF length + 8: where the WAVE file ends
  forms::PcmSound sound;                      // the "data" chunk's samples, without its pad byte
};

// Reads the WAVE file at the start of `bytes`; bytes after its RIFF length are ignored.
forms::Result<WaveData> read_wave(std::span<const std::uint8_t> bytes);

}  // namespace cowsounds
