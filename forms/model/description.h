// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Window descriptions: the constant data a program's window is built from.
// A program writes its window as one WindowSettings and a list of
// ControlRecords in creation order; build_window() (window.h) makes it real.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "forms/font.h"
#include "forms/geometry.h"
#include "forms/model/control_class.h"
#include "forms/platform.h"

namespace forms {

enum class Units { twips, pixels };  // lengths as stored; 15 twips to the pixel at 96 dpi

enum class BorderStyle { none = 0, fixed_single = 1 };

// One event of a control bound to a handler by name ("OnClick" -> "btnSimClick").
struct EventBinding {
  std::string_view event;
  std::string_view handler;
};

struct ControlRecord {
  std::string_view name;
  int number = 0;                                // place in the window's list of controls (0: not numbered)
  const ControlClass* kind = nullptr;            // the class that paints it and takes its input
  std::string_view container;                    // empty: the window; otherwise a frame's name
  int left = 0, top = 0, width = 0, height = 0;  // in the description's units
  int tab_index = -1;                            // -1: takes no focus
  bool hidden = false;
  std::string_view caption;
  std::optional<Font> font;         // absent: the window's font
  std::optional<Color> text_color;  // absent: the standard text colour
  bool fit_to_text = false;         // labels: size to the caption on one line
  BorderStyle border = BorderStyle::none;
  std::span<const std::uint8_t> picture;      // stored picture data (picture box, picture)
  std::string_view object_class;              // object container
  std::span<const std::uint8_t> object_data;  // object container
  std::span<const EventBinding> events;       // explicit bindings (empty: bound by naming convention)
};

struct WindowSettings {
  std::string_view name;
  std::string_view caption;
  Units units = Units::pixels;
  Border border = Border::fixed_single;
  bool border_icons = true;
  int client_width = 0, client_height = 0;  // in units; 0 when the outer size is stored instead
  int outer_width = 0, outer_height = 0;    // in units (frame and caption included)
  Placement placement = Placement::system_default;
  Font font;
  Color background = colors::button_face;
  std::span<const std::uint8_t> icon;  // stored icon data (may be empty)
  int left = 0, top = 0;               // creation position in units (0, 0: where the system puts it)
  // What assistive technology is told the window is: an alert is described
  // by its texts, read in creation order when it opens.
  AccessibleRole role = AccessibleRole::window;
};

struct WindowDescription {
  WindowSettings window;
  std::span<const ControlRecord> controls;  // creation order; a frame before its children
};

inline int to_pixels(Units units, int value) { return units == Units::twips ? value / 15 : value; }

}  // namespace forms
