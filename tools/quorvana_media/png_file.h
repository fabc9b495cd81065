// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// PNG copies of quorvana's pictures: 8-bit RGB, written by the shared PNG writer.
#pragma once
#include "common/byte_buffer.h"
#include "raster.h"

namespace quorvana_media {

using tools_common::Bytes;

Bytes png_file(const Image& image);

}  // namespace quorvana_media
