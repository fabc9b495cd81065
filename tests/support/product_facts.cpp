// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Prints what the tests outside C++ need to know of the programs, read from
// their window descriptions, as JSON: a member per program, the value its
// product_facts.cpp gives (each window's caption and size, and each control's
// rectangle in client pixels, caption and whether its font is bold; what more
// it adds, as quorvana's About box and the box a failure of its own shows).
// The build writes it to product_facts.json beside this program; the web
// build also makes each page's faces of the characters these texts hold.
#include "product_facts.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

const forms::ControlRecord* find(const forms::WindowDescription& d, std::string_view name) {
  for (const auto& c : d.controls)
    if (c.name == name) return &c;
  return nullptr;
}

// The control's rectangle in pixels from the client area's corner: a frame's
// children are placed inside it.
std::string rect(const forms::WindowDescription& d, const forms::ControlRecord& c) {
  const auto px = [&d](int v) { return forms::to_pixels(d.window.units, v); };
  int left = c.left, top = c.top;
  for (const auto* in = find(d, c.container); in != nullptr; in = find(d, in->container)) {
    left += in->left;
    top += in->top;
  }
  return "[" + std::to_string(px(left)) + ", " + std::to_string(px(top)) + ", " + std::to_string(px(c.width)) + ", " +
         std::to_string(px(c.height)) + "]";
}

}  // namespace

namespace product_facts {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string window(const forms::WindowDescription& d, std::string_view extra) {
  const auto& s = d.window;
  const auto px = [&s](int v) { return std::to_string(forms::to_pixels(s.units, v)); };
  std::string out = "{\"caption\": " + json_string(s.caption);
  if (s.client_width > 0) out += ", \"client_size\": [" + px(s.client_width) + ", " + px(s.client_height) + "]";
  if (s.outer_width > 0) out += ", \"outer_size\": [" + px(s.outer_width) + ", " + px(s.outer_height) + "]";
  out += ", \"controls\": {";
  const char* comma = "";
  for (const auto& c : d.controls) {
    const bool bold = c.font.value_or(s.font).bold();
    out += std::string(comma) + "\n    " + json_string(c.name) + ": {\"rect\": " + rect(d, c) +
           ", \"caption\": " + json_string(c.caption) + ", \"bold\": " + (bold ? "true" : "false") + "}";
    comma = ",";
  }
  return out + "}" + std::string(extra) + "}";
}

}  // namespace product_facts

int main() {
  std::string json = "{";
  const char* comma = "";
  for (const auto& program : product_facts::kPrograms) {
    json += std::string(comma) + "\"" + program.name + "\": " + program.facts();
    comma = ",\n";
  }
  json += "}\n";
  std::fwrite(json.data(), 1, json.size(), stdout);
  return 0;
}
