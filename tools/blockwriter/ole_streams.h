// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The four streams of an embedded "SoundRec" object: \1Ole, \1CompObj,
// \2OlePres000 (a loudspeaker picture as a metafile) and \1Ole10Native (the WAVE file).
#pragma once
#include <cstddef>
#include <string>

#include "common/byte_buffer.h"

namespace blockwriter {

using tools_common::Bytes;

// Class identifier {0003000D-0000-0000-C000-000000000046} as stored (first three fields little-endian).
Bytes sound_object_clsid();
Bytes ole_stream();
Bytes comp_obj_stream();
// dib_pixels: 32 x 32 24-bit rows, bottom row first, 3072 bytes.
Bytes ole_pres_stream(const Bytes& dib_pixels);
// Native length, the WAVE file, then stray zero bytes counted by the length but outside the WAVE file.
Bytes ole10_native_stream(const Bytes& wave, std::size_t stray_bytes);

// Checks that bytes are one complete RIFF WAVE file; returns an empty string or why not.
std::string check_wave(const Bytes& wave);
// Takes the pixels of a 32 x 32 24-bit uncompressed BMP file; returns an empty string or why not.
std::string loudspeaker_pixels(const Bytes& bmp, Bytes& pixels);

}  // namespace blockwriter
