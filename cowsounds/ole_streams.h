// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Parsers for the streams of an embedded object's storage: "\x01CompObj"
// (its class), "\x01Ole10Native" (its native data) and "\x02OlePres000"
// (its presentation picture).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "forms/result.h"

namespace cowsounds {

// The program identifier ("SoundRec") that follows the user type and clipboard format.
forms::Result<std::string> compobj_program_id(std::span<const std::uint8_t> stream);

// The N bytes of native data after the 32-bit length N; a view into `stream`.
forms::Result<std::span<const std::uint8_t>> native_data(std::span<const std::uint8_t> stream);

struct Presentation {
  std::uint32_t width_himetric = 0;
  std::uint32_t height_himetric = 0;
  std::span<const std::uint8_t> metafile;  // view into the stream
};

// A presentation stream holding a metafile picture (clipboard format 3).
forms::Result<Presentation> presentation_metafile(std::span<const std::uint8_t> stream);

}  // namespace cowsounds
