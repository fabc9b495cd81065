// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Compound File Binary writer: one root storage holding streams only, in
// version 3 (512-byte sectors) or version 4 (4096-byte sectors). Sector map
// after the header: FAT sectors | DIFAT sectors | directory | mini-FAT |
// mini stream | large streams. Streams under the 4096-byte cut-off live in
// the mini stream in 64-byte mini sectors; the directory's children form a
// balanced red-black tree in the format's name order. The layout is returned
// with the bytes, so that a test can spoil one field of it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "byte_buffer.h"

namespace tools_common {

inline constexpr std::uint32_t kCfbFree = 0xFFFFFFFF;
inline constexpr std::uint32_t kCfbEndOfChain = 0xFFFFFFFE;
inline constexpr std::uint32_t kCfbFatSector = 0xFFFFFFFD;
inline constexpr std::uint32_t kCfbDifatSector = 0xFFFFFFFC;
inline constexpr std::size_t kCfbMaxNameChars = 31;

struct CfbStream {
  std::string name;  // one byte a character, at most 31; may begin with a control character
  Bytes data;
};

struct CfbOptions {
  std::array<std::uint8_t, 16> root_clsid{};
  bool scatter = false;   // chain each large stream's sectors in reverse order
  bool version4 = false;  // 4096-byte sectors
  // At least this many FAT sectors (the unused ones free); past 109 the rest
  // are listed in a chain of DIFAT sectors.
  std::size_t min_fat_sectors = 1;
  std::uint64_t root_modified = 0;  // FILETIME; the creation time stays 0
};

struct Cfb {
  Bytes bytes;
  std::size_t sector_size = 512;
  std::vector<std::uint32_t> fat_sectors;
  std::vector<std::uint32_t> first_sector;  // per stream: its first sector (or mini sector)
  std::uint32_t directory = 0;              // the directory's first sector

  // Where the FAT entry of `sector` is in the bytes.
  std::size_t fat_entry_at(std::uint32_t sector) const {
    const std::size_t per_sector = sector_size / 4;
    return (fat_sectors[sector / per_sector] + 1) * sector_size + (sector % per_sector) * 4;
  }
  void set_fat(std::uint32_t sector, std::uint32_t next) { poke_u32(bytes, fat_entry_at(sector), next); }
};

Cfb compound_file(const std::vector<CfbStream>& streams, const CfbOptions& options = {});

}  // namespace tools_common
