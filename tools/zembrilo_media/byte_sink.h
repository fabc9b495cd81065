// byte_sink.h: appends little- and big-endian integers to a byte buffer, the
// building blocks of the BMP, ICO and PNG writers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zembrilo_media {

using Bytes = std::vector<std::uint8_t>;

inline void put_u8(Bytes& out, std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v & 0xFF)); }

inline void put_u16le(Bytes& out, std::uint32_t v) {
  put_u8(out, v);
  put_u8(out, v >> 8);
}

inline void put_u32le(Bytes& out, std::uint32_t v) {
  put_u16le(out, v);
  put_u16le(out, v >> 16);
}

inline void put_u32be(Bytes& out, std::uint32_t v) {
  put_u8(out, v >> 24);
  put_u8(out, v >> 16);
  put_u8(out, v >> 8);
  put_u8(out, v);
}

inline void put_text(Bytes& out, std::string_view text) {
  for (char c : text)
    out.push_back(static_cast<std::uint8_t>(c));  // (insert trips a false -Wstringop-overflow in GCC 12)
}

}  // namespace zembrilo_media
