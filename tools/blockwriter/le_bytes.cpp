// Whole-file reading and writing for the block writer.
#include "le_bytes.h"

#include <fstream>
#include <iterator>

namespace blockwriter {

// Gives nullopt if the file cannot be opened; an empty file gives an empty buffer instead.
std::optional<Bytes> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes{std::istreambuf_iterator<char>(in), {}};
}

// Binary mode keeps newline bytes as they are; an existing file is replaced.
bool write_file(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace blockwriter
