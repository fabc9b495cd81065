// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// png_file.h: encodes a masked canvas as a truecolour-with-alpha PNG file,
// see-through pixels fully transparent, through the shared PNG writer.
#pragma once

#include "canvas.h"
#include "common/byte_buffer.h"

namespace zembrilo_media {

using tools_common::Bytes;

Bytes encode_png_rgba(const MaskedCanvas& picture);

}  // namespace zembrilo_media
