// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// bmp_file.h: encodes a canvas as a 16-colour BMP file with the system palette.
#pragma once

#include "canvas.h"
#include "common/byte_buffer.h"

namespace zembrilo_media {

using tools_common::Bytes;

Bytes encode_bmp_4bpp(const Canvas& canvas);

}  // namespace zembrilo_media
