// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Reader for Compound File Binary files (the storage of an embedded object):
// header, allocation tables, directory and the streams of the root storage.
// Every chain is followed with a loop check and every sector id is checked
// against the file, so a damaged file gives an error, never a crash.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/result.h"
#include "forms/status.h"

namespace cowsounds {

using Clsid = std::array<std::uint8_t, 16>;

// "{0003000D-0000-0000-C000-000000000046}"
std::string clsid_text(const Clsid& clsid);

struct DirectoryEntry {
  enum Type : std::uint8_t { unused = 0, storage = 1, stream = 2, root = 5 };
  std::string name;  // UTF-8; may start with a control character such as 0x01
  Type type = unused;
  std::uint32_t left = 0, right = 0, child = 0;
  Clsid clsid{};
  std::uint64_t modified = 0;  // FILETIME
  std::uint32_t start = 0;
  std::uint64_t size = 0;
};

// The bytes of one stream: a view into the file when its sectors lie back to
// back, otherwise an owned copy. Copy or move freely; a view stays tied to the file.
class StreamBytes {
 public:
  static StreamBytes view(std::span<const std::uint8_t> bytes);
  static StreamBytes owned(std::vector<std::uint8_t> bytes);

  std::span<const std::uint8_t> bytes() const { return is_view_ ? view_ : std::span<const std::uint8_t>(owned_); }
  bool is_view() const { return is_view_; }

 private:
  bool is_view_ = true;
  std::span<const std::uint8_t> view_;
  std::vector<std::uint8_t> owned_;
};

class CompoundFile {
 public:
  // Checks the header and reads the allocation tables and directory. The file must outlive the result.
  static forms::Result<CompoundFile> open(std::span<const std::uint8_t> file);

  const Clsid& root_clsid() const { return entries_.front().clsid; }
  const std::vector<DirectoryEntry>& entries() const { return entries_; }
  std::size_t sector_size() const { return sector_size_; }

  // Names of the streams held directly by the root storage, in directory tree order.
  std::vector<std::string> stream_names() const;

  // A stream of the root storage (names compare ignoring ASCII case, as the format does); nullptr if none.
  const DirectoryEntry* find_stream(std::string_view name) const;

  forms::Result<StreamBytes> read_stream(const DirectoryEntry& entry) const;
  forms::Result<StreamBytes> read_stream(std::string_view name) const;

 private:
  struct Piece {
    std::size_t at;
    std::size_t length;
  };

  forms::Result<std::vector<std::uint32_t>> read_fat_sector_ids() const;
  // Each step fails saying what is wrong with the file.
  forms::Status read_fat();
  forms::Status read_directory();
  forms::Status read_mini_stream();
  forms::Status list_root_children();
  forms::Result<std::vector<Piece>> pieces_of(const DirectoryEntry& entry) const;
  std::span<const std::uint8_t> sector(std::uint32_t id) const;

  std::span<const std::uint8_t> file_;
  std::size_t sector_size_ = 512;
  std::size_t sector_count_ = 0;  // whole sectors after the header
  // From the header.
  std::uint32_t fat_sector_count_ = 0;
  std::uint32_t directory_start_ = 0;
  std::uint32_t mini_cutoff_ = 4096;
  std::uint32_t mini_fat_start_ = 0;
  std::uint32_t mini_fat_sector_count_ = 0;
  std::uint32_t difat_start_ = 0;
  std::span<const std::uint8_t> header_difat_;  // the first 109 FAT sector ids
  bool version4_ = false;
  std::vector<std::uint32_t> fat_;
  std::vector<std::uint32_t> mini_fat_;
  std::vector<std::uint32_t> mini_stream_sectors_;  // the root entry's chain
  std::vector<DirectoryEntry> entries_;
  std::vector<std::uint32_t> root_children_;  // directory indices
};

}  // namespace cowsounds
