// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The stored blocks quorvana's window description holds: the window icon and
// the two photographs (picture blocks) and the two sound objects (object
// data blocks), embedded in the program at build time.
#pragma once

#include <cstdint>
#include <span>

namespace cowsounds {

struct StoredMedia {
  std::span<const std::uint8_t> form1_icon;
  std::span<const std::uint8_t> picture1;  // the normal cow
  std::span<const std::uint8_t> picture2;  // the sick cow
  std::span<const std::uint8_t> ole1;      // the normal cow's sound object
  std::span<const std::uint8_t> ole2;      // the sick cow's sound object
};

const StoredMedia& stored_media();

}  // namespace cowsounds
