// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Byte buffer for the file writers of the build tools and the tests: little-
// and big-endian integer and text appenders, little-endian readers and
// overwriting, and whole-file read and write.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools_common {

using Bytes = std::vector<std::uint8_t>;

inline void put_u8(Bytes& b, std::uint32_t v) { b.push_back(static_cast<std::uint8_t>(v & 0xFF)); }
inline void put_u16(Bytes& b, std::uint32_t v) {
  put_u8(b, v);
  put_u8(b, v >> 8);
}
inline void put_u32(Bytes& b, std::uint32_t v) {
  put_u16(b, v);
  put_u16(b, v >> 16);
}
inline void put_u64(Bytes& b, std::uint64_t v) {
  put_u32(b, static_cast<std::uint32_t>(v));
  put_u32(b, static_cast<std::uint32_t>(v >> 32));
}
inline void put_i32(Bytes& b, std::int32_t v) { put_u32(b, static_cast<std::uint32_t>(v)); }
inline void put_u32be(Bytes& b, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) put_u8(b, v >> shift);
}
// Appends byte by byte: vector::insert from a string trips a false -Wstringop-overflow in GCC 12.
inline void put_text(Bytes& b, std::string_view s) {
  for (char ch : s) b.push_back(static_cast<std::uint8_t>(ch));
}
inline void put_bytes(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// Overwrites a little-endian field already written; the caller checks that at + 4 fits.
inline void poke_u32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Readers of little-endian fields; the caller checks that at + size fits.
inline std::uint16_t get_u16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t get_u32(const Bytes& b, std::size_t at) {
  return get_u16(b, at) | (static_cast<std::uint32_t>(get_u16(b, at + 2)) << 16);
}

// The whole file, or nothing if it cannot be opened.
std::optional<Bytes> read_file(const std::string& path);
// Writes the buffer to path; false if the file cannot be written completely.
bool write_file(const std::string& path, const Bytes& bytes);

}  // namespace tools_common
