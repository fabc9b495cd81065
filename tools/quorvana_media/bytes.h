// Little-endian byte buffer helpers shared by the file writers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qmedia {

using Bytes = std::vector<std::uint8_t>;

inline void put_u8(Bytes& b, unsigned v) { b.push_back(static_cast<std::uint8_t>(v)); }
inline void put_u16(Bytes& b, unsigned v) {
  put_u8(b, v & 0xFF);
  put_u8(b, (v >> 8) & 0xFF);
}
inline void put_u32(Bytes& b, std::uint32_t v) {
  put_u16(b, v & 0xFFFF);
  put_u16(b, v >> 16);
}
inline void put_i32(Bytes& b, std::int32_t v) { put_u32(b, static_cast<std::uint32_t>(v)); }
inline void put_text(Bytes& b, std::string_view s) {
  for (char ch : s) b.push_back(static_cast<std::uint8_t>(ch));
}
inline void put_bytes(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// Writes the buffer to path; false if the file cannot be written completely.
bool write_file(const std::string& path, const Bytes& bytes);

}  // namespace qmedia
