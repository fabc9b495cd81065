// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The device scale's rules: which scales are taken, the XSETTINGS reader, the
// layout density, and enlarging images by whole pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/image.h"
#include "forms/sdl/device_scale.h"

namespace forms::sdl {
namespace {

// Checks the scale rules on plain values, with no display: numbers are parsed, limited to 1 to 8,
// and divided into the screen's density, and images grow by whole pixels. A scale outside the
// limits, such as 0 or 9, becomes 1 and is reported in one line on stderr. For the XSETTINGS
// reader, the Settings class builds the bytes: each call appends one setting, and bytes() puts the
// header with the final count in front.
TEST(DeviceScale, UsableScalesAreTakenOthersAreOneWithOneLine) {
  struct Case {
    long given;
    int taken;
    bool said;
  };
  for (const Case c : {Case{1, 1, false}, Case{2, 2, false}, Case{8, 8, false}, Case{0, 1, true}, Case{-2, 1, true},
                       Case{9, 1, true}, Case{1000, 1, true}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(usable_scale(c.given, "GDK_SCALE=x"), c.taken) << c.given;
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.said) {
      EXPECT_NE(said.find("GDK_SCALE=x"), std::string::npos) << said;
      // The first line break has to be the last character, so the message is ended and has no
      // second line.
      EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    } else {
      EXPECT_EQ(said, "") << c.given;
    }
  }
}

TEST(DeviceScale, WholeNumbersOnly) {
  // Parsing does not judge the range: -1 is a whole number here, and usable_scale() is what turns
  // negatives down.
  EXPECT_EQ(whole_number("2"), 2);
  EXPECT_EQ(whole_number(" 3 "), 3);
  EXPECT_EQ(whole_number("-1"), -1);
  for (const char* bad : {"", " ", "abc", "2x", "1.5"}) EXPECT_FALSE(whole_number(bad).has_value()) << bad;
}

TEST(DeviceScale, LayoutDensityIsTheScreensDividedByTheScale) {
  EXPECT_EQ(layout_dpi(192, 2), 96);
  EXPECT_EQ(layout_dpi(144, 1), 144);
  EXPECT_EQ(layout_dpi(288, 3), 96);
  EXPECT_EQ(layout_dpi(120, 2), 60);
  // 97 / 2 is 48.5, which goes up to 49; plain integer division would give 48.
  EXPECT_EQ(layout_dpi(97, 2), 49);  // rounded
}

// XSETTINGS bytes: the header, then each setting; `msb` the byte order.
class Settings {
 public:
  explicit Settings(bool msb) : msb_(msb) {}
  Settings& integer(const std::string& name, std::int32_t value) {
    head(0, name);
    // The cast keeps the bit pattern, so -3 is written as 0xFFFFFFFD and has to be read back as
    // signed.
    card32(body_, static_cast<std::uint32_t>(value));
    return *this;
  }
  Settings& text(const std::string& name, const std::string& value) {
    head(1, name);
    // The length counts the text without its padding: "Adwaita" is stored as 7, followed by 7
    // bytes and one zero.
    card32(body_, static_cast<std::uint32_t>(value.size()));
    padded(value);
    return *this;
  }
  Settings& colour(const std::string& name) {
    head(2, name);
    // Four 16-bit values make 8 bytes, so no padding is needed.
    for (int i = 0; i < 4; ++i) number(body_, 0xFFFF, 2);
    return *this;
  }
  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(msb_ ? 1 : 0), 0, 0, 0};
    card32(out, 7);  // serial
    // The count is known only once the settings are added, which is why the header is made here
    // and not in the constructor.
    card32(out, count_);
    out.insert(out.end(), body_.begin(), body_.end());
    return out;
  }

 private:
  // Writes the part common to the three kinds: type, an unused byte, the name's length in 16 bits,
  // the padded name and a serial.
  void head(std::uint8_t type, const std::string& name) {
    ++count_;
    body_.push_back(type);
    body_.push_back(0);
    number(body_, static_cast<std::uint32_t>(name.size()), 2);
    padded(name);
    card32(body_, 0);  // last change
  }
  // Padding goes by the length of the whole body, which works because each setting starts at a
  // multiple of 4. "Net/ThemeName" has 13 bytes and gets three zeros.
  void padded(const std::string& s) {
    body_.insert(body_.end(), s.begin(), s.end());
    while (body_.size() % 4 != 0) body_.push_back(0);
  }
  // Writes the low n bytes of v in the chosen order: 7 in four bytes is 0 0 0 7 with msb set and 7
  // 0 0 0 without.
  void number(std::vector<std::uint8_t>& to, std::uint32_t v, int n) const {
    for (int i = 0; i < n; ++i) to.push_back(static_cast<std::uint8_t>(v >> (8 * (msb_ ? n - 1 - i : i))));
  }
  void card32(std::vector<std::uint8_t>& to, std::uint32_t v) const { number(to, v, 4); }

  bool msb_;
  std::uint32_t count_ = 0;
  std::vector<std::uint8_t> body_;
};

TEST(XSettings, FindsTheIntegerAfterOtherKindsInEitherByteOrder) {
  for (const bool msb : {false, true}) {
    // The integers come last, so the reader has to step over a string and a colour, each by its
    // own size, to reach them.
    const auto bytes = Settings(msb)
                           .text("Net/ThemeName", "Adwaita")
                           .colour("Gtk/Colour")
                           .integer("Xft/DPI", 196608)
                           .integer("Gdk/WindowScalingFactor", 2)
                           .bytes();
    EXPECT_EQ(xsettings_integer(bytes, "Gdk/WindowScalingFactor"), 2) << msb;
    EXPECT_EQ(xsettings_integer(bytes, "Xft/DPI"), 196608) << msb;
    EXPECT_FALSE(xsettings_integer(bytes, "Gdk/UnscaledDPI").has_value()) << msb;
    EXPECT_FALSE(xsettings_integer(bytes, "Net/ThemeName").has_value()) << "a string is no integer";
  }
  EXPECT_EQ(
      xsettings_integer(Settings(false).integer("Gdk/WindowScalingFactor", -3).bytes(), "Gdk/WindowScalingFactor"), -3);
}

TEST(XSettings, BytesCutShortOrNotSettingsGiveNothing) {
  const auto whole = Settings(false).text("Net/ThemeName", "Adwaita").integer("Gdk/WindowScalingFactor", 2).bytes();
  // The setting sought is the last one, so even a cut of a single byte takes away part of its
  // value.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
    EXPECT_FALSE(xsettings_integer(part, "Gdk/WindowScalingFactor").has_value()) << cut;
  }
  std::vector<std::uint8_t> bad_order = whole;
  // The first byte gives the byte order, 0 or 1; with 2 the rest cannot be read.
  bad_order[0] = 2;
  EXPECT_FALSE(xsettings_integer(bad_order, "Gdk/WindowScalingFactor").has_value());
}

TEST(Enlarged, EachPixelBecomesABlock) {
  // The second pixel's top byte is zero, which shows that pixels are copied bit for bit whatever
  // their alpha.
  const Image image{2, 1, {0xFF000001u, 0x00000002u}};
  const Image big = enlarged(image, 3);
  ASSERT_EQ(big.width, 6);
  ASSERT_EQ(big.height, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(big.at(x, y), x < 3 ? 0xFF000001u : 0x00000002u) << x << "," << y;
  EXPECT_EQ(enlarged(image, 1).pixels, image.pixels);
}

}  // namespace
}  // namespace forms::sdl
