// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Object data blocks: the stored form of an embedded sound object (a short
// header, then a compound file with the object's streams), read into a
// SoundObject that owns its native data and plays from it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cowsounds/wave.h"
#include "forms/image.h"
#include "forms/result.h"

namespace cowsounds {

struct SoundObject {
  std::string class_name;  // the program identifier, "SoundRec"
  WaveData wave;           // its sound points into *native
  forms::Image presentation;
  // The Ole10Native data, shared so that copies and moves keep `wave.sound` valid.
  std::shared_ptr<const std::vector<std::uint8_t>> native;
};

// The compound file inside a block: 16-bit header length H (counting itself),
// 32-bit compound length C, the compound file at offset H, C bytes long.
forms::Result<std::span<const std::uint8_t>> object_compound_file(std::span<const std::uint8_t> block);

forms::Result<SoundObject> read_object_block(std::span<const std::uint8_t> block);

}  // namespace cowsounds
