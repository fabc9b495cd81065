// Little-endian byte buffer helpers and file input/output for the block writer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace blockwriter {

using Bytes = std::vector<std::uint8_t>;

inline void put_u8(Bytes& b, unsigned v) { b.push_back(static_cast<std::uint8_t>(v)); }
inline void put_u16(Bytes& b, unsigned v) {
  put_u8(b, v & 0xFF);
  put_u8(b, (v >> 8) & 0xFF);
}
// The low half goes first, so 0x00CC0020 is stored as 20 00 CC 00.
inline void put_u32(Bytes& b, std::uint32_t v) {
  put_u16(b, v & 0xFFFF);
  put_u16(b, v >> 16);
}
inline void put_u64(Bytes& b, std::uint64_t v) {
  put_u32(b, static_cast<std::uint32_t>(v));
  put_u32(b, static_cast<std::uint32_t>(v >> 32));
}
inline void put_text(Bytes& b, std::string_view s) {
  for (char ch : s) b.push_back(static_cast<std::uint8_t>(ch));
}
// The source must be another buffer than b, since inserting a vector's own range into itself is
// undefined.
inline void put_bytes(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// There is no bounds check: at + 1 must be a valid index, and at + 3 for get_u32.
inline std::uint16_t get_u16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t get_u32(const Bytes& b, std::size_t at) {
  // The cast comes before the shift so that a high half of 0x8000 or more is not shifted as a
  // signed int.
  return get_u16(b, at) | (static_cast<std::uint32_t>(get_u16(b, at + 2)) << 16);
}

std::optional<Bytes> read_file(const std::string& path);
bool write_file(const std::string& path, const Bytes& bytes);

}  // namespace blockwriter
