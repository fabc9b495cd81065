// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// PcmSound: uncompressed PCM samples as handed to a backend's sound output.
// The samples are not owned: they point into data that outlives the playback
// (the programs' embedded media), so nothing is copied per request.
#pragma once

#include <cstdint>
#include <span>

namespace forms {

struct PcmSound {
  int channels = 1;
  int samples_per_second = 8000;
  int bits_per_sample = 16;            // 8: unsigned, 128 is silence; 16: signed little-endian
  std::span<const std::uint8_t> data;  // whole sample frames only

  std::size_t frame_count() const {
    const auto frame = static_cast<std::size_t>(channels * (bits_per_sample / 8));
    return frame == 0 ? 0 : data.size() / frame;
  }
};

}  // namespace forms
