// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The device scale: how many screen pixels the desktop wants for each of the
// layout's pixels (2 on a desktop at 200 %), and the layout density that
// follows from it. Only whole scales: the layout is drawn in whole blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms::sdl {

constexpr int kLargestScale = 8;

// `value` where it is a usable scale (1 to kLargestScale); otherwise 1, said
// in one line on standard error naming where the value came from (`source`).
int usable_scale(long value, std::string_view source);

// A whole number written in decimal ("2", " 2 ", "-1"), or nothing.
std::optional<long> whole_number(std::string_view text);

// The integer setting `name` in an XSETTINGS property's bytes (the
// _XSETTINGS_SETTINGS layout, either byte order), or nothing when it is not
// there, is not an integer, or the bytes end early.
std::optional<long> xsettings_integer(std::span<const std::uint8_t> data, std::string_view name);

// The layout's density: the screen's divided by the scale, rounded.
int layout_dpi(int screen_dpi, int scale);

}  // namespace forms::sdl
