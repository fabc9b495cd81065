// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Decoder for ICO files: the icon directory and each image's own bitmap,
// with its AND mask turned into alpha.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/image.h"
#include "forms/result.h"

namespace forms {

Result<Icon> decode_ico(std::span<const std::uint8_t> file);

}  // namespace forms
