// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// ByteReader: the one way the readers take bytes from stored data. It owns the
// position and the end, so no read can skip its bounds check: a read past the
// end yields zeros and leaves the reader failed, and a reader checks ok() once
// after a group of reads. Nothing is copied; spans point into the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes, std::uint64_t at = 0) : bytes_(bytes) { seek(at); }

  std::size_t size() const { return bytes_.size(); }
  std::size_t position() const { return at_; }
  std::size_t left() const { return failed_ ? 0 : bytes_.size() - at_; }
  bool ok() const { return !failed_; }
  bool at_end() const { return left() == 0; }
  // True when `n` more bytes can be read.
  bool has(std::uint64_t n) const { return !failed_ && n <= bytes_.size() - at_; }

  // Moves to `at` (the end itself included); past the end the reader fails.
  ByteReader& seek(std::uint64_t at) {
    if (at > bytes_.size()) return fail();
    at_ = static_cast<std::size_t>(at);
    return *this;
  }
  ByteReader& skip(std::uint64_t n) {
    if (!has(n)) return fail();
    at_ += static_cast<std::size_t>(n);
    return *this;
  }

  // The next `n` bytes; empty, and the reader failed, when fewer are left.
  std::span<const std::uint8_t> take(std::uint64_t n) {
    if (!has(n)) {
      fail();
      return {};
    }
    const auto part = bytes_.subspan(at_, static_cast<std::size_t>(n));
    at_ += part.size();
    return part;
  }
  // Everything from the position to the end.
  std::span<const std::uint8_t> rest() { return take(left()); }

  std::uint8_t u8() {
    const auto b = take(1);
    return b.empty() ? 0 : b[0];
  }
  std::uint16_t le16() {
    const auto b = take(2);
    return b.empty() ? 0 : static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  std::uint32_t le32() {
    const auto b = take(4);
    if (b.empty()) return 0;
    return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
  }
  std::int32_t le32s() { return static_cast<std::int32_t>(le32()); }
  std::uint64_t le64() {
    const std::uint64_t low = le32();
    return low | (std::uint64_t{le32()} << 32);
  }

 private:
  ByteReader& fail() {
    failed_ = true;
    at_ = bytes_.size();
    return *this;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace forms
