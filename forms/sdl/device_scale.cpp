// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The device scale's rules, and reading it from the desktop's settings.
#include "forms/sdl/device_scale.h"

#include <charconv>
#include <cstdio>

namespace forms::sdl {

// Checks a desktop scale, parses numbers written as text, digs an integer out of raw XSETTINGS
// bytes and works out the layout density from the scale. The parsers give nothing for malformed
// input, whereas usable_scale turns an out-of-range value such as 9 into 1 and says so on standard
// error. The functions share no state.
int usable_scale(long value, std::string_view source) {
  if (value >= 1 && value <= kLargestScale) return static_cast<int>(value);
  std::fprintf(stderr, "scale: %.*s is not a scale from 1 to %d; drawing at 1\n", static_cast<int>(source.size()),
               source.data(), kLargestScale);
  return 1;
}

std::optional<long> whole_number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "2x" stops before the end of the text, an empty or all-blank text has no digits and a number
  // too large for long sets the error, so each of these gives nothing.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

namespace {

// A cursor over XSETTINGS bytes in the byte order the property names.
class SettingsReader {
 public:
  explicit SettingsReader(std::span<const std::uint8_t> data) : data_(data) {}
  bool skip(std::size_t n) {
    if (n > data_.size() - at_) return false;
    at_ += n;
    return true;
  }
  bool card8(std::uint32_t& v) { return number(v, 1); }
  bool card16(std::uint32_t& v) { return number(v, 2); }
  bool card32(std::uint32_t& v) { return number(v, 4); }
  bool text(std::string_view& s, std::size_t n) {
    if (n > data_.size() - at_) return false;
    s = {reinterpret_cast<const char*>(data_.data() + at_), n};
    return skip(padded(n));
  }
  void set_msb_first(bool msb) { msb_ = msb; }
  // Rounds up to a multiple of four: 5 becomes 8, 8 stays 8.
  static std::size_t padded(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

 private:
  bool number(std::uint32_t& v, std::size_t n) {
    if (n > data_.size() - at_) return false;
    v = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Bytes are taken most significant first in either order: the bytes 34 12 with msb_ false
      // are read from the last one back and give 0x1234.
      const std::uint32_t byte = data_[at_ + (msb_ ? i : n - 1 - i)];
      v = (v << 8) | byte;
    }
    at_ += n;
    return true;
  }

  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
  bool msb_ = false;
};

enum SettingType : std::uint32_t { kInteger = 0, kString = 1, kColour = 2 };

}  // namespace

std::optional<long> xsettings_integer(std::span<const std::uint8_t> data, std::string_view name) {
  SettingsReader r(data);
  std::uint32_t order = 0, serial = 0, count = 0;
  if (!r.card8(order) || order > 1) return std::nullopt;
  // The first byte decides how the later numbers are read, so this comes before them.
  r.set_msb_first(order == 1);
  if (!r.skip(3) || !r.card32(serial) || !r.card32(count)) return std::nullopt;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t type = 0, name_length = 0, last_change = 0;
    std::string_view setting;
    if (!r.card8(type) || !r.skip(1) || !r.card16(name_length) || !r.text(setting, name_length) ||
        !r.card32(last_change))
      return std::nullopt;
    std::uint32_t value = 0;
    std::string_view ignored;
    switch (type) {
      case kInteger:
        if (!r.card32(value)) return std::nullopt;
        // The cast to 32 signed bits keeps negative settings: 0xFFFFFFFF gives -1.
        if (setting == name) return static_cast<long>(static_cast<std::int32_t>(value));
        break;
      case kString:
        if (!r.card32(value) || !r.text(ignored, value)) return std::nullopt;
        break;
      case kColour:
        if (!r.skip(8)) return std::nullopt;
        break;
      default:
        // The length of an unknown type is unknown, so the next setting cannot be found.
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// Adding half the scale rounds to nearest: 192 at scale 2 gives 96, 101 at scale 3 gives 34.
int layout_dpi(int screen_dpi, int scale) { return scale > 1 ? (screen_dpi + scale / 2) / scale : screen_dpi; }

}  // namespace forms::sdl
