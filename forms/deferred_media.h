// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Stored media a program's first frame does not need may come after it. A
// build that leaves such blocks out of the program (the browser's: they come
// in a file beside the page) gives the program its span of each block all
// the same, over bytes that are filled only when the block arrives, and
// lists the blocks here: where each lies in that file and the digest its
// bytes must have. Every other build lists none, and all its media are in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

enum class Arrival { in, pending, failed };

struct DeferredBlock {
  std::size_t offset = 0;  // in the file, where the program's bytes of it are too
  std::size_t size = 0;
  std::uint64_t digest = 0;  // media_digest of its bytes
  Arrival arrival = Arrival::pending;
};

// FNV-1a, 64 bits: tells a block's bytes from another build's.
constexpr std::uint64_t media_digest(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ULL;
  return h;
}

// The program's deferred blocks: one file's bytes (`file`, its size) and the
// blocks in it, in file order.
class DeferredMedia {
 public:
  // The build's generated code adds its file before main runs.
  void add(std::span<std::uint8_t> file, std::span<DeferredBlock> blocks) {
    file_ = file;
    blocks_ = blocks;
  }
  bool any() const { return !blocks_.empty(); }
  std::span<std::uint8_t> file() const { return file_; }
  std::span<const DeferredBlock> blocks() const { return blocks_; }

  // Whether `media` are in: anything outside the file is; inside it, the
  // block that holds them says.
  Arrival arrival_of(std::span<const std::uint8_t> media) const {
    if (media.empty() || file_.empty()) return Arrival::in;
    const std::uint8_t* at = media.data();
    if (at < file_.data() || at >= file_.data() + file_.size()) return Arrival::in;
    const auto offset = static_cast<std::size_t>(at - file_.data());
    for (const DeferredBlock& b : blocks_)
      if (offset >= b.offset && offset < b.offset + b.size) return b.arrival;
    return Arrival::failed;  // between blocks: no medium lies there
  }

  // The first `received` bytes of the file are in its place; `ended`: no
  // more will come (or the file could not be fetched). Each block they
  // complete is in when its bytes have its digest, else failed; a block
  // still short once the file has ended failed. True when a block changed.
  bool take(std::size_t received, bool ended) {
    bool changed = false;
    for (DeferredBlock& b : blocks_) {
      if (b.arrival != Arrival::pending) continue;
      if (b.offset + b.size <= received) {
        b.arrival = media_digest(file_.subspan(b.offset, b.size)) == b.digest ? Arrival::in : Arrival::failed;
      } else if (ended) {
        b.arrival = Arrival::failed;
      } else {
        continue;
      }
      changed = true;
    }
    return changed;
  }

 private:
  std::span<std::uint8_t> file_;
  std::span<DeferredBlock> blocks_;
};

// The program's one list.
inline DeferredMedia& deferred_media() {
  static DeferredMedia media;
  return media;
}

}  // namespace forms
