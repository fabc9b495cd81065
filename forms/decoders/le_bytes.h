// Little-endian loads and bounds checks shared by the media readers. The
// loads assume the caller has checked the range with fits(); they assert it.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

// True when `length` bytes starting at `at` lie inside a buffer of `size` bytes.
constexpr bool fits(std::uint64_t size, std::uint64_t at, std::uint64_t length) {
  return at <= size && length <= size - at;
}

inline std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  assert(fits(bytes.size(), at, 2));
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  assert(fits(bytes.size(), at, 4));
  return std::uint32_t{bytes[at]} | (std::uint32_t{bytes[at + 1]} << 8) | (std::uint32_t{bytes[at + 2]} << 16) |
         (std::uint32_t{bytes[at + 3]} << 24);
}

inline std::uint64_t le64(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint64_t{le32(bytes, at)} | (std::uint64_t{le32(bytes, at + 4)} << 32);
}

inline std::int32_t le32s(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(le32(bytes, at));
}

}  // namespace forms
