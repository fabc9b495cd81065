// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// 24-bit uncompressed BMP files.
#pragma once
#include "common/byte_buffer.h"
#include "raster.h"

namespace quorvana_media {

using tools_common::Bytes;

// Complete BMP file: 14-byte file header, 40-byte info header, BGR rows bottom first padded to 4 bytes.
Bytes bmp_file(const Image& image);

}  // namespace quorvana_media
