// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Prints, as JSON, the widths the web build lays text out with, for the
// browser test that checks them against the canvas: for each face and pixel
// size, every character's width and every kerned pair's adjustment in whole
// pixels, as face_text_width() gives them.
//   face_widths SIZE...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/web/web_text_width.h"

namespace {

std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

int width(const forms::web::FaceMetrics& face, int size, const std::string& text) {
  const auto w = forms::web::face_text_width(face, size, text);
  if (!w) {
    std::fprintf(stderr, "face_widths: no width for a character of the face's own table\n");
    std::exit(1);
  }
  return *w;
}

void print_face(const char* name, const forms::web::FaceMetrics& face, int size, bool last) {
  std::printf("    \"%s\": {\"chars\": [", name);
  const char* sep = "";
  for (const auto& a : face.advances) {
    std::printf("%s[%u, %d]", sep, static_cast<unsigned>(a.code), width(face, size, utf8(a.code)));
    sep = ", ";
  }
  std::printf("], \"kerns\": [");
  sep = "";
  for (const auto& k : face.kerns) {
    const int pair = width(face, size, utf8(k.left) + utf8(k.right));
    const int apart = width(face, size, utf8(k.left)) + width(face, size, utf8(k.right));
    std::printf("%s[%u, %u, %d]", sep, static_cast<unsigned>(k.left), static_cast<unsigned>(k.right), pair - apart);
    sep = ", ";
  }
  std::printf("]}%s\n", last ? "" : ",");
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("{\n");
  for (int i = 1; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    std::printf("  \"%d\": {\n", size);
    print_face("regular", forms::web::kRegularFace, size, false);
    print_face("bold", forms::web::kBoldFace, size, true);
    std::printf("  }%s\n", i + 1 < argc ? "," : "");
  }
  std::printf("}\n");
  return 0;
}
