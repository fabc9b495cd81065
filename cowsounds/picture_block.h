// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Picture blocks: the "lt" wrapper in which the window description stores a
// picture file (a BMP for a photograph, an ICO for the window icon).
#pragma once

#include <cstdint>
#include <span>

#include "forms/decoders/ico.h"
#include "forms/image.h"
#include "forms/result.h"

namespace cowsounds {

// The picture file inside a block: tag 6C 74 00 00, 32-bit length L, then L bytes.
forms::Result<std::span<const std::uint8_t>> picture_file(std::span<const std::uint8_t> block);

// A block that holds a BMP file.
forms::Result<forms::Image> read_picture_block(std::span<const std::uint8_t> block);

// A block that holds an ICO file.
forms::Result<forms::Icon> read_icon_block(std::span<const std::uint8_t> block);

}  // namespace cowsounds
