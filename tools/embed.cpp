// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// embed: turns binary files into a C++ source and header holding them as
// constant byte arrays, so the programs carry their media inside.
//   embed <out.h> <out.cpp> <namespace> <symbol> <file>... [--later <out.media> <symbol> <file>...]
// The blocks after --later are not carried: they go, one after the other
// (each from a multiple of 8 bytes), into <out.media>, which comes after the
// program's first frame. The program gets its span of each all the same,
// over bytes that are zero until the file arrives, and the list of them
// (forms/deferred_media.h) with each one's place and digest.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/deferred_media.h"

namespace {

struct Blob {
  std::string symbol;
  std::vector<unsigned char> bytes;
};

std::optional<std::vector<unsigned char>> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<unsigned char>{std::istreambuf_iterator<char>(in), {}};
}

void write_embedded(std::ostream& h, std::ostream& c, const Blob& blob) {
  const std::string& symbol = blob.symbol;
  const std::vector<unsigned char>& bytes = blob.bytes;
  h << "extern const std::span<const std::uint8_t> " << symbol << ";\n";
  c << "namespace {\nalignas(8) const std::uint8_t " << symbol << "_bytes[" << (bytes.empty() ? 1 : bytes.size())
    << "] = {";
  for (std::size_t k = 0; k < bytes.size(); ++k) c << (k % 24 == 0 ? "\n" : "") << unsigned{bytes[k]} << ",";
  c << "};\n}  // namespace\nconst std::span<const std::uint8_t> " << symbol << "{" << symbol << "_bytes, "
    << bytes.size() << "};\n";
}

// The blocks that come later: their file, and in the source the bytes they
// will fill (zero until then, so the program carries none of them), their
// list and the program's spans of them.
bool write_later(std::ostream& h, std::ostream& c, const std::string& media_path, const std::vector<Blob>& later) {
  std::vector<unsigned char> file;
  std::vector<forms::DeferredBlock> blocks;
  for (const Blob& blob : later) {
    file.resize((file.size() + 7) / 8 * 8, 0);
    blocks.push_back({file.size(), blob.bytes.size(), forms::media_digest(blob.bytes)});
    file.insert(file.end(), blob.bytes.begin(), blob.bytes.end());
  }
  std::ofstream out(media_path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) return false;
  c << "namespace {\n// Filled when the file of the blocks below arrives (forms/deferred_media.h).\nalignas(8) "
       "std::uint8_t"
    << " later_bytes[" << (file.empty() ? 1 : file.size()) << "];\nforms::DeferredBlock later_blocks[] = {\n";
  for (const forms::DeferredBlock& b : blocks)
    c << "    {" << b.offset << ", " << b.size << ", 0x" << std::hex << b.digest << std::dec << "ULL},\n";
  c << "};\nstruct Later {\n  Later() { forms::deferred_media().add({later_bytes, " << file.size()
    << "}, later_blocks); }\n} const later;\n}  // namespace\n";
  for (std::size_t i = 0; i < later.size(); ++i) {
    h << "extern const std::span<const std::uint8_t> " << later[i].symbol << ";  // comes later\n";
    c << "const std::span<const std::uint8_t> " << later[i].symbol << "{later_bytes + " << blocks[i].offset << ", "
      << blocks[i].size << "};\n";
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::size_t later_at = args.size();
  for (std::size_t i = 3; i < args.size(); ++i)
    if (args[i] == "--later") later_at = i;
  const bool has_later = later_at < args.size();
  const std::size_t now_count = later_at - 3, later_count = has_later ? args.size() - later_at - 2 : 0;
  if (args.size() < 5 || now_count % 2 != 0 || (has_later && (args.size() < later_at + 4 || later_count % 2 != 0))) {
    std::cerr << "usage: embed <out.h> <out.cpp> <namespace> <symbol> <file>... "
                 "[--later <out.media> <symbol> <file>...]\n";
    return 2;
  }
  const std::string header = args[0], source = args[1], ns = args[2];
  std::vector<Blob> now, later;
  const auto read_pairs = [&args](std::size_t from, std::size_t to, std::vector<Blob>& into) {
    for (std::size_t i = from; i + 1 < to; i += 2) {
      auto bytes = read_file(args[i + 1]);
      if (!bytes) {
        std::cerr << "embed: cannot read " << args[i + 1] << "\n";
        return false;
      }
      into.push_back({args[i], std::move(bytes).value()});
    }
    return true;
  };
  if (!read_pairs(3, later_at, now) || (has_later && !read_pairs(later_at + 2, args.size(), later))) return 1;
  std::ofstream h(header), c(source);
  if (!h || !c) {
    std::cerr << "embed: cannot write " << header << " or " << source << "\n";
    return 1;
  }
  const std::string header_name = header.substr(header.find_last_of("/\\") + 1);
  h << "// Generated by tools/embed. Do not edit.\n#pragma once\n#include <cstdint>\n#include <span>\n\nnamespace "
    << ns << " {\n";
  c << "// Generated by tools/embed. Do not edit.\n#include \"" << header_name << "\"\n";
  if (has_later) c << "\n#include \"forms/deferred_media.h\"\n";
  c << "\nnamespace " << ns << " {\n";
  for (const Blob& blob : now) write_embedded(h, c, blob);
  if (has_later && !write_later(h, c, args[later_at + 1], later)) {
    std::cerr << "embed: cannot write " << args[later_at + 1] << "\n";
    return 1;
  }
  h << "}  // namespace " << ns << "\n";
  c << "}  // namespace " << ns << "\n";
  return h && c ? 0 : 1;
}
