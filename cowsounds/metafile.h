// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Windows metafile walking: finds the device-independent bitmap that a
// metafile's bitmap-blit record draws (how an object's presentation picture is stored).
#pragma once

#include <cstdint>
#include <span>

#include "forms/result.h"

namespace cowsounds {

// The packed DIB of the first DIB-drawing record (StretchDIB, DIBStretchBlt or
// DIBBitBlt) of a memory metafile; a view into `metafile`.
forms::Result<std::span<const std::uint8_t>> metafile_bitmap(std::span<const std::uint8_t> metafile);

}  // namespace cowsounds
