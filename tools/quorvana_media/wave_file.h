// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// RIFF WAVE files in the layout a sound-recorder object stores: "fmt ", "fact", "data".
#pragma once
#include <cstdint>
#include <vector>

#include "common/byte_buffer.h"

namespace quorvana_media {

using tools_common::Bytes;

// Mono 8000 Hz, 16-bit signed samples.
Bytes wave_file_16(const std::vector<std::int16_t>& samples);
// Mono 8000 Hz, 8-bit unsigned samples (128 is silence); an odd data chunk gets its pad byte.
Bytes wave_file_8(const std::vector<std::uint8_t>& samples);

}  // namespace quorvana_media
